-- Objects: a bank of 100 accounts of three kinds (checking, savings, loan), each
-- kind with its own deposit, withdraw, month_end and value methods, takes N
-- operations drawn by a linear congruential generator: deposits, withdrawals
-- and transfers, and a month's end every 1000 operations. Prints the sum of the
-- values, a sum weighted by the account's number and the refused operations.
-- Amounts are integer cents, never negative where they are divided.
local function class()
  local c = {}
  c.__index = c
  return c
end

local Lcg = class()
function Lcg.new(seed) return setmetatable({ seed = seed }, Lcg) end
-- The next number, from 0 to 32767.
function Lcg:next()
  self.seed = (self.seed * 1103515245 + 12345) % 2147483648
  return self.seed // 65536
end

local Checking = class()
function Checking.new(balance) return setmetatable({ balance = balance }, Checking) end
function Checking:deposit(amount) self.balance = self.balance + amount end
-- An overdraft of up to 500.00 is allowed.
function Checking:withdraw(amount)
  if amount > self.balance + 50000 then return false end
  self.balance = self.balance - amount
  return true
end
function Checking:month_end()
  if self.balance < 0 then
    self.balance = self.balance - 1500
  elseif self.balance < 100000 then
    self.balance = self.balance - 200
  end
end
function Checking:value() return self.balance end

local Savings = class()
function Savings.new(balance) return setmetatable({ balance = balance, withdrawals = 0 }, Savings) end
function Savings:deposit(amount) self.balance = self.balance + amount end
-- At most six withdrawals a month, never below zero.
function Savings:withdraw(amount)
  if amount > self.balance or self.withdrawals == 6 then return false end
  self.balance = self.balance - amount
  self.withdrawals = self.withdrawals + 1
  return true
end
function Savings:month_end()
  self.balance = self.balance + self.balance * 25 // 10000
  self.withdrawals = 0
end
function Savings:value() return self.balance end

local Loan = class()
function Loan.new(owed) return setmetatable({ owed = owed }, Loan) end
-- A deposit pays the loan back.
function Loan:deposit(amount)
  if amount >= self.owed then self.owed = 0 else self.owed = self.owed - amount end
end
-- A withdrawal borrows more, up to 50,000.00.
function Loan:withdraw(amount)
  if self.owed + amount > 5000000 then return false end
  self.owed = self.owed + amount
  return true
end
function Loan:month_end() self.owed = self.owed + self.owed * 75 // 10000 end
function Loan:value() return -self.owed end

local Bank = class()
function Bank.new()
  local b = setmetatable({ accounts = {}, refused = 0 }, Bank)
  for i = 0, 99 do
    local kind = i % 3
    if kind == 0 then
      b.accounts[i] = Checking.new(10000 + i * 100)
    elseif kind == 1 then
      b.accounts[i] = Savings.new(50000 + i * 100)
    else
      b.accounts[i] = Loan.new(200000 + i * 100)
    end
  end
  return b
end
function Bank:deposit(k, amount) self.accounts[k]:deposit(amount) end
function Bank:withdraw(k, amount)
  if not self.accounts[k]:withdraw(amount) then self.refused = self.refused + 1 end
end
function Bank:transfer(k, m, amount)
  if self.accounts[k]:withdraw(amount) then
    self.accounts[m]:deposit(amount)
  else
    self.refused = self.refused + 1
  end
end
function Bank:month_end()
  for i = 0, 99 do self.accounts[i]:month_end() end
end
function Bank:total()
  local t = 0
  for i = 0, 99 do t = t + self.accounts[i]:value() end
  return t
end
function Bank:weighted()
  local t = 0
  for i = 0, 99 do t = t + (i + 1) * self.accounts[i]:value() end
  return t
end

local function main()
  local n = tonumber(arg[1]) or 2200000
  local rng = Lcg.new(7)
  local bank = Bank.new()
  local days = 0
  for _ = 1, n do
    local r = rng:next()
    local k = r % 100
    local op = r // 100 % 4
    local amount = 100 + rng:next() % 5000
    if op < 2 then
      bank:deposit(k, amount)
    elseif op == 2 then
      bank:withdraw(k, amount)
    else
      bank:transfer(k, rng:next() % 100, amount)
    end
    days = days + 1
    if days == 1000 then
      bank:month_end()
      days = 0
    end
  end
  print(string.format("total: %d", bank:total()))
  print(string.format("weighted: %d", bank:weighted()))
  print(string.format("refused: %d", bank.refused))
end

main()
