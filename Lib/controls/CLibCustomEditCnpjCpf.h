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
// The CNPJ's first twelve places take letters too (the edits upper-case them).
extern const char* const PictureCnpj;
extern const char* const PictureCpf;
// The texts of an empty edit with only the 9 of a switch typed, in the CNPJ
// and in the CPF picture.
extern const char* const TextoTrocaCnpj;
extern const char* const TextoTrocaCpf;
// An edit holding only the 9 of a switch, in either picture.
bool TextoDeTroca(const std::string& Texto);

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
  // Enter on the 9 of a switch is the edit's, not the form's default button's.
  bool QuerTecla(uint16_t Key) const override {
    return (Key == Teclas::VK_RETURN && FPermiteTroca && TextoDeTroca(this->Text())) || Base::QuerTecla(Key);
  }

protected:
  void DefineModo(TModoEdit Valor) {
    FModo = Valor;
    FDica = DicaTrocaCnpjCpf(FPermiteTroca, FModo);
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

protected:
  bool EntraBasePrimeiro() const override { return true; }
};

// Enter (with PermiteTroca) on an edit holding only the 9 of a switch sets
// the other mode as the default and takes the focus back from the control
// that Enter moved it to; the caption follows in any case.
template <class Edit>
void TrocaPorNoveEEnter(Edit& E, char32_t Key) {
  if (Key != U'\r' || !E.PermiteTroca()) return;
  if (E.Text() == TextoTrocaCnpj) {
    E.AtribuiDefault(ecCpf);
    E.SetFocus();
  } else if (E.Text() == TextoTrocaCpf) {
    E.AtribuiDefault(ecCnpj);
    E.SetFocus();
  }
  E.AtualizaCaption();
}

// The CNPJ/CPF edit that forms place: the picture and the caption label
// follow the mode; the user switches it by typing 9 and Enter.
class TKvEditCnpjCpf : public TKvCustomEditCnpjCpf1 {
  KV_CLASSE
public:
  explicit TKvEditCnpjCpf(TComponent* AOwner);
  TModoEdit Default() const { return FDefault; }
  // Sets the mode; with PermiteTroca (or while loading) also the default,
  // the picture, an empty text and the caption.
  void AtribuiDefault(TModoEdit Valor);
  // The picture is always the mode's.
  void AtribuiPicture(const std::string& Valor) override;
  void AtualizaCaption();
  void KeyPress(char32_t& Key) override;

private:
  void TrocaTipo(TModoEdit Valor);
  bool MudaPara(TModoEdit Valor);
  TModoEdit FDefault = ecCnpj;
  bool FConstruindo = true;
};
