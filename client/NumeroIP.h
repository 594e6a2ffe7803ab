#pragma once
// The server dialog TFNumeroIP ("Nome e IP do Computador Servidor"): the
// server's address, host name and port, and the update folder.
#include <string>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "platform/ui/Forms.h"

class TFNumeroIP : public TForm {
  KV_CLASSE
public:
  explicit TFNumeroIP(TComponent* AOwner);

  TKvEditChar *EcNumeroIP, *EcNomeServidor, *ECCaminhoAtualizacao;
  TKvEditNum* ENPorta;
  TButton *BtnObterIp, *BtnObterHost, *BtnConfirma, *BtnCancela;

private:
  TKvEditChar* CriaEditChar(const char* Nome, const char* Caption, int Topo, int Largura);
  TButton* CriaBotao(const char* Nome, const char* Caption, int Esquerda, int Topo);
  void NomeServidorMudou();
  void ValidaHost(bool& lValido);
  void ValidaPorta(bool& lValido);
  void BtnObterIpClick();
  void BtnObterHostClick();
  void BtnConfirmaClick();
};

// True when confirmed, the four values then replaced by the dialog's.
bool AbreFNumeroIP(std::string& Endereco, std::string& Host, int& Porta, std::string& CaminhoAtualizacao);
