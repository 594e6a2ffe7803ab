#pragma once
// The login of another user (TLibSenhaOpcional): a supervisor's login asked
// by a form, or the consent of a user to an operation refused to the
// current one. The server checks the name and password, and the right, in
// one call that leaves the session's user as it is.
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomEditChar.h"
#include "platform/data/Valor.h"
#include "platform/ui/Forms.h"

class IAppServer;
class TKvClientDataSet;

// The user accepted (0: none) and whether that user has the right asked.
struct TAutorizacao {
  int PkUsuario = 0;
  bool Direito = false;
};

// A consent verified by a module's own provider of the authorising role
// (cNomeUsuario, cSenha and the parameters given; it answers iPkUsuario and
// cDireito), as the cash movement kinds are.
struct TProvedorAutorizante {
  IAppServer* Servidor = nullptr;
  std::string Provedor;
  std::vector<std::pair<std::string, TValor>> Parametros;
};

class TLibSenhaOpcional : public TForm {
  KV_CLASSE
public:
  // With a form name, the right of the operation kind on that form is asked too.
  TLibSenhaOpcional(TComponent* AOwner, std::string NomeForm = {}, int TipoOperacao = 0);
  TLibSenhaOpcional(TComponent* AOwner, TProvedorAutorizante Provedor);
  ~TLibSenhaOpcional() override;

  TPanel* Painel;
  TImage* Imagem;
  TLabel *LblNomeUsuario, *LblSenha;
  TKvEditChar *EdNomeUsuario, *EdSenha;
  TButton *BtnOk, *BtnCancela;

  // Whether the typed name and password belong to a user; the answer of the
  // server then goes to Autorizacao.
  bool ValidaUsuario();
  const TAutorizacao& Autorizacao() const { return FAutorizacao; }

private:
  void BtnOkClick();
  TKvEditChar* CriaEdit(const char* Nome, const char* Caption, int Topo, TLabel*& Rotulo);
  std::string FNomeForm;
  int FTipoOperacao;
  TProvedorAutorizante FProvedor;
  TAutorizacao FAutorizacao;
};

// A user's login: true with the user's key when one was accepted.
bool AbreLibSenhaOpcional(TComponent* Dono, int& PkUsuario);
// A user's consent to the operation on the form.
bool AbreLibSenhaOpcional(TComponent* Dono, const std::string& NomeForm, int TipoOperacao,
                          TAutorizacao& Autorizacao);
// A user's consent verified by the provider.
bool AbreLibSenhaOpcional(TComponent* Dono, const TProvedorAutorizante& Provedor, TAutorizacao& Autorizacao);
