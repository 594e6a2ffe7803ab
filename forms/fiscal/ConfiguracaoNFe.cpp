/*
 * Prepares an NF-e component for an operation, and its DANFE for printing, from one company's
 * settings. ConfiguraNFe also installs a rules callback that runs later, when a note is validated,
 * and reads the receipt clock at that moment. That clock is one shared object, so replacing it
 * also affects components configured earlier.
 */
#include "forms/fiscal/ConfiguracaoNFe.h"

#include <cstdint>
#include <filesystem>

#include "fiscal/core/FusoDosEstados.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "fiscal/nfe/impressao/NFeDANFeRL.h"
#include "platform/base/DataHora.h"
#include "platform/os/Programa.h"
#include "regras/fiscal/ReformaNFe.h"
#include "regras/fiscal/RegrasNFe.h"

// The static is built on the first call and returned by reference, so a clock assigned through it
// stays until another is assigned.
TRelogioDFe& RelogioRecebimentoNFe() {
  static TRelogioDFe Relogio = Now;
  return Relogio;
}

void ConfiguraNFe(TVEZuNFe& NFe, const TEmpresaDFe& Empresa, TdfTipoEmissao FormaEmissao, bool CarregaCertificado,
                  const TRelogioDFe& Relogio, TClientDataSet* AliquotasReforma) {
  TConfiguracoesNFe& Configuracoes = NFe.Configuracoes();
  Configuracoes.Geral().AtribuiVersaoDF(ve400);
  Configuracoes.Arquivos().AtribuiPathSalvar(PastaTrabalhoXML(Empresa.DiretorioNFeArquivosXML));
  Configuracoes.Arquivos().AtribuiPathSchemas(PastaSchemasDFe(Empresa.DiretorioSchemas, "NF-e"));
  Configuracoes.Geral().FormaEmissao = FormaEmissao;
  Configuracoes.Geral().CamposFatObrigatorios = true;
  ConfiguraServicosDFe(Configuracoes, Empresa);
  ConfiguraCertificadoDFe(NFe, Empresa.SenhaCertificadoDigital, CarregaCertificado, Relogio);
  // The callback keeps the AliquotasReforma pointer, not its rows, so the data set must live as
  // long as the rules can run. Without it, or for a package other than pnPL010, the rules run
  // without rates.
  NFe.DefineRegrasNFe([AliquotasReforma](const TNFe& Nota) {
    const int64_t Recebimento = InstanteDoRelogioDoComputador(RelogioRecebimentoNFe()());
    if (!AliquotasReforma || PacoteDaNFe(Nota) != pnPL010) return ExigeRegrasNFe(Nota, Recebimento);
    // The year comes from the note's issue date, not from the receipt clock: a note issued in
    // December and received in January is checked against the old year's rates.
    const TAliquotasReforma Aliquotas = AliquotasReformaDoAno(*AliquotasReforma, DecodeDate(Nota.ide.dEmi).Ano);
    ExigeRegrasNFe(Nota, Recebimento, &Aliquotas);
  });
}

std::string DefineLogoDanfe(const std::string& ArquivoLogoNFe) {
  if (!ArquivoLogoNFe.empty() && std::filesystem::exists(ArquivoLogoNFe)) return ArquivoLogoNFe;
  const std::string LogoPrograma = PastaDoPrograma() + "Logo.JPG";
  return std::filesystem::exists(LogoPrograma) ? LogoPrograma : std::string();
}

void ConfiguraDanfe(TVEZuNFeDANFeRL& Danfe, const TEmpresaDFe& Empresa) {
  Danfe.Logo = DefineLogoDanfe(Empresa.ArquivoLogoNFe);
  Danfe.Site = Empresa.Site;
  Danfe.Email = Empresa.Email;
  Danfe.MarcadAgua = Empresa.TextoMarcaDaguaDanfe;
  Danfe.MostraPreview = false;
  Danfe.MostraSetup = false;
  Danfe.AtribuiTipoDANFE(Empresa.FormatoDANFE == "R" ? tiRetrato : tiPaisagem);
  Danfe.ImprimeTributos = Empresa.TotalTributosNFe == "S" ? trbNormal : trbNenhum;
  // With 0 the DANFE keeps the width it already had.
  if (Empresa.TamanhoCodigoProdutoNoDanfe != 0) Danfe.LarguraCodProd = Empresa.TamanhoCodigoProdutoNoDanfe;
  Danfe.Fonte.TamanhoFonteRazaoSocial = 11;
  Danfe.Fonte.TamanhoFonteEndereco = 7;
  Danfe.Fonte.TamanhoFonteDemaisCampos = 10;
  Danfe.Fonte.Nome = nfTimesNewRoman;
  Danfe.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = true;
  Danfe.MargemInferior = 7;
  Danfe.MargemSuperior = 7;
  Danfe.MargemEsquerda = 7;
  Danfe.MargemDireita = 7;
}
