#pragma once

#include "ui/View.h"

enum class LabelButtonStyle { Blue = 0, Green = 1, Gold = 2, Gray = 3, Back = 4, CompeteBlue = 5, Orange = 6 };

// The text button, and the makers of the other button looks. The click sound is the callback's business.
class LabelButton : public MenuItem {
 public:
  static constexpr float TouchMargin = 15;

  LabelButton(LabelButtonStyle style, const std::string& text, float width, MenuCallback callback);

  // The height is the style's.
  static LabelButton* create(LabelButtonStyle style, const std::string& text, float width, MenuCallback callback);
  static LabelButton* createButtonBack(MenuCallback callback);
  // Looks the same, and turns grey while disabled.
  static MenuItem* createDisabledButton(LabelButtonStyle style, const std::string& text, float width,
                                        MenuCallback callback);
  static NineSlice* createButtonSprite(const std::string& picture, const std::string& text, float width, float fontSize,
                                       Color color);

  // Picture buttons, darker while pressed. A margin widens the touch area by TouchMargin on every side.
  static MenuItem* createClickedGrayButton(const std::string& picture, MenuCallback callback, bool margin = false);
  // With a margin of its own each way, for a button that stands too near another for the usual one.
  static MenuItem* createClickedGrayButton(const std::string& picture, MenuCallback callback, Size margin);
  static MenuItem* createDisabledButton(const std::string& picture, MenuCallback callback, bool margin = false);
  static MenuItem* createDisabledButton(const std::string& normalPicture, const std::string& pressedPicture,
                                        const std::string& disabledPicture, MenuCallback callback, bool grayDisabled,
                                        bool margin);

  // A picture, stretched in its middle to at least `minWidth`, around an icon that is raised by `iconY`.
  static MenuItem* createImageBtn(const std::string& picture, const std::string& icon, MenuCallback callback,
                                  float minWidth, float iconY);
  static NineSlice* createSprite(const std::string& picture, const std::string& icon, float minWidth, float iconY,
                                 bool pressed, bool gray);

  // A link: nothing but text.
  static MenuItem* createLabelButton(const std::string& text, MenuCallback callback, Color color, float fontSize,
                                     bool italic, bool bold, float underlineY, bool underline);

  void setLabelString(const std::string& text) { label_->setText(text); }

  void select() override;
  void unselect() override;

 private:
  RefPtr<NineSlice> pressedMask_;
  RefPtr<Label> label_;
};
