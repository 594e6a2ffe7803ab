#pragma once
// The NF-e component and its DANFE configured from the company's settings
// and the workstation's before an NF-e operation.
#include <string>

#include "fiscal/core/Conversao.h"
#include "forms/fiscal/ConfiguracaoDFe.h"

class TClientDataSet;
class TVEZuNFe;
class TVEZuNFeDANFeRL;

// The clock of the authority's receipt that the issue window of an NF-e
// sent is checked against: the computer's own unless set.
TRelogioDFe& RelogioRecebimentoNFe();

// Layout 4.00, the working folder DiretorioNFeArquivosXML + "/Temp" (the
// errors of PastaTrabalhoXML), the schemas' "NF-e" folder, the emission
// form, the billing fields required, the web services, the certificate and
// the authority's business rules (regras/fiscal/RegrasNFe) for Valida, over
// RelogioRecebimentoNFe; with AliquotasReforma (rows of ANO, TRIBUTO,
// CLASSEIS, ALIQUOTA, kept open while the component sends), a note of the
// reform's layout is checked against the rates of its year too.
void ConfiguraNFe(TVEZuNFe& NFe, const TEmpresaDFe& Empresa, TdfTipoEmissao FormaEmissao, bool CarregaCertificado,
                  const TRelogioDFe& Relogio, TClientDataSet* AliquotasReforma = nullptr);

// ArquivoLogoNFe when set and present, else the program's Logo.JPG when
// present, else none.
std::string DefineLogoDanfe(const std::string& ArquivoLogoNFe);

// Logo, site, e-mail, watermark, no preview nor set-up, portrait only for
// FormatoDANFE "R", taxes for TotalTributosNFe "S", the product-code width
// when not 0, the fonts, the additional data continued on the first page
// and margins of 7.
void ConfiguraDanfe(TVEZuNFeDANFeRL& Danfe, const TEmpresaDFe& Empresa);
