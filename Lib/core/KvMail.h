#pragma once
// The mail component that hands a message to the user's own mail program
// (xdg-email, which opens its compose window), and its one shared instance.
#include <string>
#include <vector>

#include "platform/ui/Controles.h"

class TKvMail : public TComponent {
  KV_CLASSE
public:
  explicit TKvMail(TComponent* AOwner);

  std::string RemetenteNome, RemetenteEndereco;  // not used when sending
  std::vector<std::string> Para, CC, CCo;         // one address each
  std::vector<std::string> Corpo;                 // the text's lines
  std::vector<std::string> Anexos;                // one file path each
  std::string Assunto;
  std::string MsgErro = "Erro no envio do e-mail";
  // Not reached on this platform: the mail program always shows the message.
  bool EnvioSilencioso = false;

  // Called instead of the error box for their result code (1, 11, 12, 9, 10, 18).
  TNotifyEvent OnAnexoNaoEncontrado, OnFalhaDeAberturaDoAnexo, OnMuitosArquivos, OnMuitosDestinatarios,
      OnTextoMuitoLongo, OnAbortadoPeloUsuario;

  // True when the mail program took the message; otherwise its result code
  // is reported (an event or an error box) and the answer is false.
  bool Envia();
  // The result code of the last Envia: 0, 11 an attachment missing, 12 one
  // that cannot be read, -1 no mail program, else the program's status.
  int Resultado() const { return FResultado; }

private:
  int Executa() const;
  void InformaFalha();
  int FResultado = 0;
};

// The one instance of the program, made on first use and freed at its end.
TKvMail& ObtemMail();
