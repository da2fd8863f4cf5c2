#pragma once

#include <string>

#include "core/petDisplay.hpp"
#include "platform/engine/Behaviour.hpp"

namespace quillby {

// What the maths screens share: the child's card (name, coins, muted icon), the pet's and the
// avatar's reactions and the ways out to the profiles and the avatar store.
class MathsScreen : public Behaviour {
 protected:
  // Shows the child's name in `nameText`, the coins in "coins" and the muted icon "muteImage".
  void showChildCard(const std::string& nameText);
  // The pet beside the avatar answers (the screen's avatar stage shows it and dresses the avatar).
  void petReacts(PetReaction reaction);
  // Plays one of the avatar's animations ("TK_clap", "TK_cry", ...).
  void playAvatarAnimation(const std::string& animation);
  // Clears the selected child and opens the profile screen.
  void leaveForLogin();
  // Remembers this screen for the way back and opens the avatar store.
  void leaveForAvatarStore();
  void playEffect(const std::string& source);
  void setText(const std::string& name, const std::string& text);
  void show(const std::string& name, bool shown);
  // An entry of the "Scripts" string table in the interface language.
  std::string scripts(const std::string& key) const;
};

}  // namespace quillby
