/*
 * Copies one company's settings into an MDF-e component and into its DAMDFE, through the folder,
 * service and certificate helpers that the NF-e configuration also calls, and takes the logo by
 * the same rule as the DANFE.
 */
#include "forms/fiscal/ConfiguracaoMDFe.h"

#include "fiscal/mdfe/MDFeDAMDFeRL.h"
#include "fiscal/mdfe/VEZuMDFe.h"
#include "forms/fiscal/ConfiguracaoNFe.h"

void ConfiguraMDFe(MDFe::TVEZuMDFe& Componente, const TEmpresaDFe& Empresa, TdfTipoEmissao FormaEmissao,
                   bool CarregaCertificado, const TRelogioDFe& Relogio) {
  MDFe::TConfiguracoesMDFe& Configuracoes = Componente.Configuracoes();
  Configuracoes.Arquivos().AtribuiPathSalvar(PastaTrabalhoXML(Empresa.DiretorioMDFeArquivosXML));
  Configuracoes.Arquivos().AtribuiPathSchemas(PastaSchemasDFe(Empresa.DiretorioSchemas, "MDF-e"));
  Configuracoes.Geral().FormaEmissao = FormaEmissao;
  ConfiguraServicosDFe(Configuracoes, Empresa);
  ConfiguraCertificadoDFe(Componente, Empresa.SenhaCertificadoDigital, CarregaCertificado, Relogio);
}

void ConfiguraDamdfe(MDFe::TVEZuMDFeDAMDFeRL& DAMDFe, const TEmpresaDFe& Empresa) {
  DAMDFe.Logo = DefineLogoDanfe(Empresa.ArquivoLogoNFe);
  DAMDFe.Site = Empresa.Site;
  DAMDFe.Email = Empresa.Email;
  DAMDFe.MostraPreview = false;
  DAMDFe.MostraSetup = false;
  // The DANFE's format setting decides here too. The comparison is exact, so an empty value or a
  // lower-case "r" gives landscape.
  DAMDFe.TipoDAMDFe = Empresa.FormatoDANFE == "R" ? tiRetrato : tiPaisagem;
}
