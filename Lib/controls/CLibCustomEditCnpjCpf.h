#pragma once
// The character edit that holds a company's CNPJ or a person's CPF, checks
// it and may switch between the two when the user types 9 and Enter.
#include <functional>
#include <string>

#include "Lib/controls/CLibCustomEditChar.h"

enum TModoEdit { ecCnpj, ecCpf };

// Answers whether a formatted number ("11.222.333/0001-81", "123.456.789-09") is valid.
using TValidadorDocumento = std::function<bool(const std::string& Texto)>;

// "9 + Enter: Muda para Cpf" (or "Cnpj") when the user may switch; empty otherwise.
std::string DicaTrocaCnpjCpf(bool PermiteTroca, TModoEdit Modo);
// A blank number, or the lone 9 of a switch, passes; otherwise Texto (with
// its literals) must pass the check of the mode, refused with its message.
bool ValidaCnpjCpf(const std::string& Texto, const std::string& SemLiterais, bool PermiteTroca, TModoEdit Modo,
                   const TValidadorDocumento& ValidaCnpj, const TValidadorDocumento& ValidaCpf);
// Enter on a text holding only a 9 in its first position asks for the switch.
bool PedeTrocaCnpjCpf(const std::string& Texto, const std::string& SemLiterais);
extern const char* const PictureCnpj;
extern const char* const PictureCpf;

class TKvCustomEditCnpjCpf : public TKvCustomEditChar {
  KV_CLASSE
public:
  using TKvCustomEditChar::TKvCustomEditChar;
  bool PermiteTroca() const { return FPermiteTroca; }
  void AtribuiPermiteTroca(bool Valor);
  bool TrocaCaption() const { return FTrocaCaption; }
  void SetTrocaCaption(bool Valor) { FTrocaCaption = Valor; }
  TModoEdit ModoCnpjCpf() const { return FModo; }
  void AtribuiModoCnpjCpf(TModoEdit Valor);
  const std::string& DicaTroca() const { return FDicaTroca; }
  bool ValidaDocumento();

  // The checks of the check digits.
  TValidadorDocumento ValidaCnpj, ValidaCpf;

private:
  bool FPermiteTroca = false, FTrocaCaption = false;
  TModoEdit FModo = ecCnpj;
  std::string FDicaTroca;
};

class TKvCustomEditCnpjCpf1 : public TKvControleEdit<TKvCustomEditCnpjCpf> {
  KV_CLASSE
public:
  using TKvControleEdit::TKvControleEdit;
  bool ValidaClasse() override { return ValidaDocumento(); }
  std::string DicaClasse() const override { return DicaTroca(); }
};

// The CNPJ/CPF edit that forms place: the picture follows the mode, and with
// PermiteTroca, Enter on a lone 9 in the first position switches the mode.
class TKvEditCnpjCpf : public TKvCustomEditCnpjCpf1 {
  KV_CLASSE
public:
  explicit TKvEditCnpjCpf(TComponent* AOwner);
  TModoEdit Default() const { return ModoCnpjCpf(); }
  void SetDefault(TModoEdit Valor);
  void AtribuiPicture(const std::string& Valor) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
};
