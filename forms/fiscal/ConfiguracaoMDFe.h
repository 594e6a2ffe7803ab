#pragma once
// The MDF-e component and its DAMDFE configured from the company's settings
// and the workstation's before an MDF-e operation.
#include "fiscal/core/Conversao.h"
#include "forms/fiscal/ConfiguracaoDFe.h"

namespace MDFe {
class TVEZuMDFe;
class TVEZuMDFeDAMDFeRL;
}  // namespace MDFe

// The working folder DiretorioMDFeArquivosXML + "/Temp" (the errors of
// PastaTrabalhoXML), the schemas' "MDF-e" folder, the emission form, the
// web services and the certificate; the layout stays the component's.
void ConfiguraMDFe(MDFe::TVEZuMDFe& Componente, const TEmpresaDFe& Empresa, TdfTipoEmissao FormaEmissao,
                   bool CarregaCertificado, const TRelogioDFe& Relogio);

// Logo (DefineLogoDanfe), site, e-mail, no preview nor set-up, portrait only
// for FormatoDANFE "R".
void ConfiguraDamdfe(MDFe::TVEZuMDFeDAMDFeRL& DAMDFe, const TEmpresaDFe& Empresa);
