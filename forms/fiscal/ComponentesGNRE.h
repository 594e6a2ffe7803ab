#pragma once
// The operations form's GNRE component and its guide printout, made apart
// from the NF-e code: the two components' enumerations share names, so no
// file may see both. What the form asks of them goes through the plain
// values below.
#include <memory>
#include <string>

#include "fiscal/core/Conversao.h"
#include "forms/fiscal/ConfiguracaoDFe.h"
#include "regras/fiscal/GuiaGNRE.h"

class TVEZuGNRE;
class TVEZuGNREGuiaRL;
class TKvSaidaFiscal;

struct TComponentesGNRE;
struct TLiberaComponentesGNRE {
  void operator()(TComponentesGNRE* Componentes) const;
};
using TComponentesGNREPtr = std::unique_ptr<TComponentesGNRE, TLiberaComponentesGNRE>;

// Layout 2.00, only processed guides saved, state "SP"; the guide on A4,
// one copy, no preview, the status shown, margins 0.8/0.8/0.6/0.51 and
// Sistema the installation's credit.
TComponentesGNREPtr CriaComponentesGNRE(const std::string& Credito);
TVEZuGNRE& ComponenteGNRE(TComponentesGNRE& Componentes);
TVEZuGNREGuiaRL& GuiaGNRE(TComponentesGNRE& Componentes);
// The guide printout as the dispatcher draws it in mode 5.
TKvSaidaFiscal& SaidaGNRE(TComponentesGNRE& Componentes);

// Layout 2.00; the save folder, the guides' and the text files' folder
// DiretorioGNRE + "/Temp" (the errors of PastaTrabalhoXML); the schemas'
// "GNRE" folder; the emission form, no message preview, the web services
// and the certificate of the company.
void ConfiguraComponentesGNRE(TComponentesGNRE& Componentes, const TEmpresaDFe& Empresa,
                              const std::string& DiretorioGNRE, TdfTipoEmissao FormaEmissao,
                              bool CarregaCertificado, const TRelogioDFe& Relogio);
// The save folder of the last configuration.
std::string PastaTrabalhoGNRE(TComponentesGNRE& Componentes);

// The lot of that one guide sent (EnviaLote without printing); a lot the
// portal does not generate raises with its message.
TRespostaLoteGNRE EnviaGuiaGNRE(TComponentesGNRE& Componentes, const TCamposGuiaGNRE& Campos);

// The portal's rules of the state UF for the revenue code.
TRespostaConfigUFGNRE ConsultaConfigUFGNRE(TComponentesGNRE& Componentes, const std::string& UF, int Receita);

// The returned guides replaced by those of the file, the printout's four
// margins 7; false when the file holds none.
bool CarregaGuiaImpressaoGNRE(TComponentesGNRE& Componentes, const std::string& Arquivo);
