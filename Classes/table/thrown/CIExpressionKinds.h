#pragma once

#include "table/thrown/CIExpression.h"

// The six kinds. Most differ only in their look; the thumb, the cock and the knife also land in their own way.
class CIExpThumb : public CIExpression {
 protected:
  void initView() override;
  void showToPosAction() override;

 private:
  RefPtr<Sprite> m_pGlow;
};

class CIExpBomb : public CIExpression {
 protected:
  void initView() override;
  void cleanFirst() override;
};

class CIExpSlipper : public CIExpression {
 protected:
  void initView() override;
};

class CIExpRose : public CIExpression {
 protected:
  void initView() override;
};

class CIExpCock : public CIExpression {
 protected:
  void initView() override;
  void show(Vec2 from, Vec2 to) override;
  void showToPosAction() override;
};

class CIExpKnife : public CIExpression {
 protected:
  void initView() override;
  void show(Vec2 from, Vec2 to) override;
  void cleanFirst() override;
  void showToPosAction() override;

 private:
  act::Bezier m_bezier;
  bool landed_ = false;
};
