#pragma once
// The form every electronic-document operation runs in: created by one
// entry routine for one call (RotinasOperacoesDFe.h), it owns the fiscal
// components and their printouts, reads what the operation needs through
// its own connection to DMOperacoesDFe, writes the operation's log into
// mmDFe and is shown only to let the user read that log.
#include <string>

#include "Lib/controls/CLibMemo.h"
#include "Lib/core/KvClientDataSet.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/mdfe/MDFeDAMDFeRL.h"
#include "fiscal/mdfe/VEZuMDFe.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "fiscal/nfe/impressao/NFeDANFeRL.h"
#include "forms/fiscal/ComponentesGNRE.h"
#include "forms/fiscal/ConfiguracaoDFe.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TOperacoesDFe : public TForm {
  KV_CLASSE
public:
  explicit TOperacoesDFe(TComponent* AOwner);

  TKvMemo* mmDFe;
  TButton* BtnFechar;

  TKvSharedConnection ShCOperacoesDFe;
  TKvClientDataSet cdsEmpresa;

  TVEZuNFe NFe;
  TVEZuNFeDANFeRL Danfe;
  MDFe::TVEZuMDFe MDFe;
  MDFe::TVEZuMDFeDAMDFeRL DAMDFe;
  TVEZuGNRE& GNRE() { return ComponenteGNRE(*FGNRE); }
  TVEZuGNREGuiaRL& GNREGuia() { return GuiaGNRE(*FGNRE); }

  // State of one run, cleared at creation.
  bool ImpressaoConfigurada = false;
  bool ErroEnvioEmail = false;
  bool EnviaEmailDireto = false;
  std::string MesReferencia;  // mm/yyyy
  int ClienteArquivos = 0;
  std::string ArquivoZipXML, ArquivoZipDanfe;

  // "Today" of the certificate's expiry check.
  TRelogioDFe Relogio = Date;

  // The company's settings of the open cdsEmpresa.
  TEmpresaDFe Empresa() const;
  // The serial number of the workstation's certificate (SelecionaCertificado).
  std::string SelecionaCertificado() const;

private:
  TComponentesGNREPtr FGNRE;
};

// "Homologação" for the test environment, "Produção" otherwise.
std::string DescricaoAmbiente(TdfTipoAmbiente Ambiente);
