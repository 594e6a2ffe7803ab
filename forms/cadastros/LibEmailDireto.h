#pragma once
// The client's e-mail: EnviaEmail chooses between the SMTP dialog
// TLibEmailDireto and the user's mail program (TKvMail) by the settings file.
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"
#include "platform/ui/RichEdit.h"

enum class TPassoEnvio;

// An SMTP account: of the user (Usuarios) or the common one (ConfiguracaoComum).
struct TContaEmail {
  std::string Conta, Host, Usuario, Senha, UsaSSL, UsaTLS;
  int Porta = 0;
  // Account, host, user name and password filled and a port.
  bool Completa() const;
};

class TLibEmailDireto : public TForm {
  KV_CLASSE
public:
  explicit TLibEmailDireto(TComponent* AOwner);

  TEdit* ECEmail;
  TEdit* ECEmailCC;
  TEdit* ECEmailCCO;
  TEdit* ECAssunto;
  TRichEdit* RECorpoEmail;
  TSpeedButton* SBNegrito;
  TSpeedButton* SBItalico;
  TSpeedButton* SBSublinhado;
  TPanel* PAnexos;
  TListBox* ListaNomeAnexos;
  TButton* BtnEnviar;
  TButton* BtnAnexar;
  TGauge* GGEnvio;
  TLabel* LbStatus;
  TPopupMenu* PMAnexos;

  // Lists the file when it exists and is not listed yet (or always, when
  // Repete: a path the caller gives twice goes twice).
  void AdicionaAnexo(const std::string& Caminho, bool Repete);
  void RemoveAnexo();
  // A file chosen in the open dialog, listed once.
  void EscolheAnexo();
  void AbreAnexo();
  const std::vector<std::string>& CaminhosAnexos() const { return FCaminhosAnexos; }

private:
  void Envia();
  void MostraPasso(TPassoEnvio Passo);
  void AjustaPainelAnexos();
  std::vector<std::string> FCaminhosAnexos;
};

// The dialog filled with the lists (";" between entries) and texts; the
// attachments that do not exist are left out.
void AbreLibEmailDireto(const std::string& Para, const std::string& CC, const std::string& CCO,
                        const std::string& Assunto, const std::string& Corpo, const std::string& Anexos);

// The e-mail routine of the client's forms; the program installs it at start
// (InstalaRotinaEnviaEmail).
void EnviaEmail(const std::string& Para, const std::string& CC, const std::string& CCO, const std::string& Assunto,
                const std::string& Corpo, const std::string& Anexos, bool Silencioso);
