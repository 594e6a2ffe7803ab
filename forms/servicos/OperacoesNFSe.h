#pragma once
// "Operações NFS-e": one saved service invoice sent to its municipality.
// The form reads the company's settings and the invoice through its own
// connection to DMOperacoesNFSe, configures the NFS-e component from them
// and from the workstation's settings file, fills the RPS (PreencheRps),
// emits it and writes a readable result into mmNFSe; it is shown only when
// that result has text. An NFS-e the municipality returns is stored on the
// invoice (number, date, verification code, transmitted).
#include <string>

#include "Lib/controls/CLibMemo.h"
#include "Lib/core/KvClientDataSet.h"
#include "fiscal/core/Conversao.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/ConfiguracaoDFe.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/net/SocketConnection.h"
#include "regras/servicos/PreencheRps.h"

class TOperacoesNFSe : public TTelaGenerica {
public:
  explicit TOperacoesNFSe(TComponent* Dono);

  TKvMemo* mmNFSe;
  TBitBtn* BtnFechar;

  TKvSharedConnection ShCOperacoesNFSe;
  TKvClientDataSet cdsEmpresa;
  // The invoice with its service lines, instalments and e-mail addresses.
  TKvClientDataSet cdsNotas, cdsItensNF, cdsParcelas, cdsEmailsNFe;

  NFSe::TVEZuNFSeX NFSe;
  // "Today" of the certificate's expiry check.
  TRelogioDFe Relogio = Now;

  // The company's settings and the invoice of that key.
  void AbreDados(int Chave);
  // The component set from the company row and the workstation: folders
  // (raising without DiretorioNFSeArquivosXML), flags, issuer and
  // credentials, environment and proxy, the PFX certificate with its expiry
  // check, then the municipality (its provider and version).
  void ConfiguraComponente(TdfTipoEmissao FormaEmissao);
  // Configures, loads the note, writes its RPS, emits it (mode 0 in
  // production, 4 otherwise), shows the result and stores a returned NFS-e.
  // Without the invoice nothing is sent and the result stays empty.
  void TransmiteNFSe(TdfTipoEmissao FormaEmissao);
  // Empties the component's notes and adds one per cdsNotas row; false when none.
  bool CarregaNotas();
  // The invoice of the current cdsNotas row as the note model's rows.
  TDadosRps DadosRps() const;
  // The emission's result in mmNFSe.
  void MostraRetorno();
  // The result's lines.
  std::vector<std::string> LinhasRetorno();
  // The NFS-e returned for the invoice stored on it; nothing when the
  // municipality returned none.
  void GravaNFSeEmitida();

private:
  std::string FNumeroLote;
  TModoEnvioNFSe FModoEnvio = TModoEnvioNFSe::envAutomatico;
};

// Creates the form, runs the transmission of the invoice Chave and shows
// the result when there is one; Reservado is not used.
void AbreOperacoesNFSe(TComponent* Dono, int Chave, TdfTipoEmissao FormaEmissao, bool Reservado);
