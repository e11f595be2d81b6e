-- What the player sees: three dice, the two bets, his streak, and the way back.
local board = {}

local DESIGN_W, DESIGN_H = 1280, 720
local WHITE, MINT, YELLOW = {255, 255, 255}, {63, 228, 200}, {255, 252, 0}
-- The package's pictures hold two pixels a unit, and downloaded pictures are shown at one.
local UNIT = 0.5

local function picture(path)
  local node = engine.Sprite.create(path)
  node:setScale(UNIT)
  return node
end

local function label(text, size, color)
  local node = engine.Label.create(text, size)
  node:setTextColor(color[1], color[2], color[3])
  return node
end

local function button(path, onTap)
  local normal = engine.Sprite.create(path)
  local pressed = engine.Sprite.create(path)
  pressed:setColor(200, 200, 200)
  local item = engine.MenuItem.create(normal, pressed, nil, onTap)
  item:setScale(UNIT)
  return item
end

function board.create(container, handlers)
  local self = {}
  local w, h = container:getContentSize()
  local scale = math.min(w / DESIGN_W, h / DESIGN_H)

  local backdrop = engine.Sprite.create('cdx/bg_table.jpg')
  local bw, bh = backdrop:getContentSize()
  backdrop:setScale(math.max(w / bw, h / bh))
  backdrop:setPosition(w / 2, h / 2)
  container:addChild(backdrop)

  local root = engine.Node.create()
  root:setScale(scale)
  root:setPosition((w - DESIGN_W * scale) / 2, (h - DESIGN_H * scale) / 2)
  container:addChild(root)

  -- The rail holds the dice, the word and the bets; the title, the scores and the way back stand above it.
  local rail = picture('cdx/bg_rail.png')
  rail:setPosition(DESIGN_W / 2, 340)
  root:addChild(rail)

  local title = picture('cdx/txt_title.png')
  title:setPosition(DESIGN_W / 2, 640)
  root:addChild(title)

  local tray = picture('cdx/bg_tray.png')
  tray:setPosition(DESIGN_W / 2, 420)
  root:addChild(tray)

  self.dice = {}
  for i = 1, 3 do
    local die = picture('cdx/dice_' .. i .. '.png')
    die:setPosition(DESIGN_W / 2 + (i - 2) * 150, 430)
    root:addChild(die)
    self.dice[i] = die
  end

  self.status = label('押大还是押小？', 32, WHITE)
  self.status:setPosition(DESIGN_W / 2, 280)
  root:addChild(self.status)

  local scores = picture('cdx/bg_score.png')
  scores:setPosition(170, 640)
  root:addChild(scores)
  self.streak = label('连胜：0', 28, YELLOW)
  self.streak:setPosition(170, 662)
  root:addChild(self.streak)
  self.best = label('最高连胜：0', 24, MINT)
  self.best:setPosition(170, 620)
  root:addChild(self.best)

  local menu = engine.Menu.create()
  root:addChild(menu)
  self.big = button('cdx/btn_big.png', function() handlers.guess(1) end)
  self.big:setPosition(DESIGN_W / 2 - 170, 190)
  menu:addChild(self.big)
  self.small = button('cdx/btn_small.png', function() handlers.guess(2) end)
  self.small:setPosition(DESIGN_W / 2 + 170, 190)
  menu:addChild(self.small)
  local back = button('cdx/btn_back.png', handlers.back)
  back:setPosition(1160, 640)
  menu:addChild(back)

  root:onBackKey(handlers.back)
  self.root = root
  return setmetatable(self, {__index = board})
end

function board:setScores(streak, best)
  self.streak:setString('连胜：' .. streak)
  self.best:setString('最高连胜：' .. best)
end

function board:setBetting(open)
  self.big:setEnabled(open)
  self.small:setEnabled(open)
end

function board:say(text)
  self.status:setString(text)
end

-- Shakes the dice, then shows the faces and calls back.
function board:roll(faces, done)
  local A = engine.Action
  for i, die in ipairs(self.dice) do
    die:runAction(A.sequence(A.rotateBy(0.3, 360), A.call(function()
      die:setPicture('cdx/dice_' .. faces[i] .. '.png')
      die:setRotation(0)
      if i == 3 then done() end
    end)))
  end
end

return board
