#pragma once
// The login form TLibSenhaEntrada: the server checks the user name and
// password through dspDireitoSistema; the answer fills the user and the
// company of the environment record.
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomEditChar.h"
#include "platform/ui/Forms.h"

class TKvClientDataSet;

class TLibSenhaEntrada : public TForm {
  KV_CLASSE
public:
  explicit TLibSenhaEntrada(TComponent* AOwner);
  ~TLibSenhaEntrada() override;

  TKvEditChar *EdNomeUsuario, *EdSenha;
  TButton *BtnOk, *BtnCancela;
  TKvClientDataSet& cdsDireitoUsuario() const { return *FDireitoUsuario; }

  // The user name and password of section "Login", offered on show.
  void LeLoginLembrado();
  // The login of the start-up: the tenth failure of the run ends it.
  void AtribuiInicio(bool Valor) { FInicio = Valor; }
  bool Aceito() const { return FAceito; }
  bool ConfereSenha();
  // The caption, and the form widened to show it whole in the title bar.
  void DefineTitulo(const std::string& Titulo);

protected:
  void DoShow() override;

private:
  TKvEditChar* CriaEdit(const char* Nome, const char* Caption, int Topo);
  void BtnOkClick();
  std::unique_ptr<TKvClientDataSet> FDireitoUsuario;
  std::string FUsuarioLembrado, FSenhaLembrada;
  bool FInicio = false, FAceito = false;
};

// True when a user was accepted.
bool AbreLibSenhaEntrada(TComponent* Dono, bool Inicio);
