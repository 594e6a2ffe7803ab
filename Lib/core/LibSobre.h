#pragma once
// The About box: the system's name and a panel of facts about the program
// file, the server connection and the database, the workstation and the
// files the program relies on; "Edita .INI" asks for the server again,
// "Email" sends the panel's text to the support address (EmailSuporte of
// section eMail; the button is disabled while it is empty).
#include <cstdint>
#include <string>

#include "platform/ui/Forms.h"
#include "platform/ui/RichEdit.h"

class TLibSobre : public TForm {
  KV_CLASSE
public:
  explicit TLibSobre(TComponent* AOwner);

  TImage* Imagem;
  TLabel* LblSistema;
  TRichEdit* REInformacoes;
  TButton* BtnFechar;
  TButton* BtnEditaIni;
  TButton* BtnEmail;

  // Fills the panel again, reading the database's facts.
  void MostraInformacoes();
  void BtnEditaIniClick(TComponent* Sender);

protected:
  void DoShow() override;
};

void AbreLibSobre(TComponent* Dono);

// Bytes in kilobytes as the panel writes them, "12.056" for 12,345,678.
std::string TamanhoEmKb(int64_t Bytes);
