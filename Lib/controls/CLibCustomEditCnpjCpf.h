#pragma once
// The character edit that holds a company's CNPJ or a person's CPF, checks
// it and may switch between the two when the user types 9 and Enter.
#include <string>

#include "Lib/controls/CLibCustomEditChar.h"

enum TModoEdit { ecCnpj, ecCpf };

// "9 + Enter: Muda para Cpf" (or "Cnpj") when the user may switch; empty otherwise.
std::string DicaTrocaCnpjCpf(bool PermiteTroca, TModoEdit Modo);
// A blank number, or the lone 9 of a switch, passes; otherwise Texto (with
// its literals) must pass the check of the mode, refused with its message.
bool ValidaCnpjCpf(const std::string& Texto, const std::string& SemLiterais, bool PermiteTroca, TModoEdit Modo);
// Enter on a text holding only a 9 in its first position asks for the switch.
bool PedeTrocaCnpjCpf(const std::string& Texto, const std::string& SemLiterais);
extern const char* const PictureCnpj;
extern const char* const PictureCpf;

// What both CNPJ/CPF edits, plain and data-aware, keep: the mode, whether
// the user may switch it, the switch hint and the check of the mode.
template <class Base>
class TKvDocumentoCnpjCpf : public Base {
public:
  using Base::Base;
  bool PermiteTroca() const { return FPermiteTroca; }
  virtual void AtribuiPermiteTroca(bool Valor) {
    FPermiteTroca = Valor;
    FDica = DicaTrocaCnpjCpf(FPermiteTroca, FModo);
  }
  bool TrocaCaption() const { return FTrocaCaption; }
  void SetTrocaCaption(bool Valor) { FTrocaCaption = Valor; }
  TModoEdit Modo() const { return FModo; }
  // "9 + Enter: Muda para Cpf" (or "Cnpj") when the user may switch.
  const std::string& Dica() const { return FDica; }
  bool ValidaDocumento() { return ValidaCnpjCpf(this->Text(), this->LeAsTextSemLiterais(), FPermiteTroca, FModo); }

protected:
  void DefineModo(TModoEdit Valor) {
    FModo = Valor;
    FDica = DicaTrocaCnpjCpf(FPermiteTroca, FModo);
  }
  TModoEdit OutroModo() const { return FModo == ecCnpj ? ecCpf : ecCnpj; }
  // With PermiteTroca, Enter on the lone 9 of a switch: the key is taken.
  bool PedeTroca(uint16_t& Key, TShiftState Shift) {
    if (Key != Teclas::VK_RETURN || Shift != 0 || !FPermiteTroca ||
        !PedeTrocaCnpjCpf(this->Text(), this->LeAsTextSemLiterais()))
      return false;
    Key = 0;
    return true;
  }
  // With TrocaCaption the label names the mode.
  void MostraCaption(TLabel* Rotulo) {
    if (FTrocaCaption && Rotulo) Rotulo->SetCaption(FModo == ecCnpj ? "C.N.P.J." : "C.P.F.");
  }
  void MostraModo(TModoEdit Valor, TLabel* Rotulo) {
    DefineModo(Valor);
    this->AtribuiPicture(Valor == ecCnpj ? PictureCnpj : PictureCpf);
    MostraCaption(Rotulo);
  }

private:
  bool FPermiteTroca = false, FTrocaCaption = false;
  TModoEdit FModo = ecCnpj;
  std::string FDica;
};

class TKvCustomEditCnpjCpf : public TKvDocumentoCnpjCpf<TKvCustomEditChar> {
  KV_CLASSE
public:
  using TKvDocumentoCnpjCpf::TKvDocumentoCnpjCpf;
  TModoEdit ModoCnpjCpf() const { return Modo(); }
  void AtribuiModoCnpjCpf(TModoEdit Valor) { DefineModo(Valor); }
  const std::string& DicaTroca() const { return Dica(); }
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
