/*
 * Builds an RPS whose root "Rps" holds one InfDeclaracaoPrestacaoServico, which in turn can hold
 * an inner "Rps" with number, date and status. GeraXml first turns VersaoNFSe into the switches
 * Layout203 and Layout204, which GeraTomador reads later, so that operation relies on GeraXml
 * having set them. Optional groups return an empty element when they have nothing to write, and
 * the hooks at the end do so until a layout overrides them. Several elements appear at two places
 * with two occurrence settings, which lets one class serve layouts of different order.
 */
#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"

#include <charconv>

#include "fiscal/core/Auxiliar.h"
#include "platform/base/TextoLivre.h"
#include "platform/base/Documentos.h"
#include "nfse/providers/ABRASF/AjusteEscritor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "platform/base/Erros.h"
#include "platform/funcoes/LibFuncoesNumero.h"

namespace NFSe {

namespace {

// The system's number text: "," as the decimal mark, no fixed places.
std::string TextoDoValor(double Valor) {
  // FloatToTextoPonto gives a point as the mark, which the loop exchanges: 13.45 ends as "13,45".
  std::string Texto = FloatToTextoPonto(Valor);
  for (char& C : Texto)
    if (C == '.') C = ',';
  return Texto;
}

// The size of a date written with the code.
int TamanhoData(TipoCampoXml Codigo) {
  // The result serves as both minimum and maximum size: 10 fits 31/01/2024 and 8 fits 20240131.
  // Every other code counts as a date with time, such as 2024-01-31T10:20:30, so a new short date
  // code needs its own line here.
  if (Codigo == tcxData || Codigo == tcxDataBR) return 10;
  if (Codigo == tcxDataCompacta) return 8;
  return 19;
}

TDataHoraCampoXml Data(TDateTime D) { return TDataHoraCampoXml{D}; }

}  // namespace

// AplicaAjuste and ConfiguraParametros expand the same .def file, so the three agree on the names.
// The comparison is exact and case-sensitive.
bool TNFSeW_ABRASFv2::ExisteAjuste(std::string_view Nome) {
  static constexpr std::string_view Nomes[] = {
#define OCORRENCIA(Elemento, Padrao) "NrOcorr" #Elemento,
#define CAMPO(Tipo, Nome, Padrao) #Nome,
#define CAMPO_BASE(Tipo, Nome) #Nome,
#define OPCAO(Tipo, Nome) #Nome,
#include "nfse/providers/ABRASF/AjustesEscritorABRASFv2.def"
  };
  for (std::string_view N : Nomes)
    if (N == Nome) return true;
  return false;
}

// Tries the entries in the order of the .def file and returns at the first match. OCORRENCIA(X, 1)
// is matched as NrOcorrX, the other kinds by their bare name. OPCAO writes into the object from
// PegaOpcoes(), the rest into fields of the writer.
void TNFSeW_ABRASFv2::AplicaAjuste(const TAjusteEscritor& Ajuste) {
#define OCORRENCIA(Elemento, Padrao) \
  if (Ajuste.Nome == "NrOcorr" #Elemento) return AtribuiAjuste(NrOcorr##Elemento, Ajuste);
#define CAMPO(Tipo, Campo, Padrao) \
  if (Ajuste.Nome == #Campo) return AtribuiAjuste(Campo, Ajuste);
#define CAMPO_BASE(Tipo, Campo) \
  if (Ajuste.Nome == #Campo) return AtribuiAjuste(Campo, Ajuste);
#define OPCAO(Tipo, Campo) \
  if (Ajuste.Nome == #Campo) return AtribuiAjuste(PegaOpcoes().Campo, Ajuste);
#include "nfse/providers/ABRASF/AjustesEscritorABRASFv2.def"
  TNFSeWClass::AplicaAjuste(Ajuste);
}

// Loads the defaults, so it has to run before AplicaAjuste; run later, it would wipe out the
// profile's occurrences and CAMPO fields. The two date formats are set after the base call and
// therefore win over whatever the base chose: unless changed later, issue date and competence go
// out without the time.
void TNFSeW_ABRASFv2::ConfiguraParametros() {
  TNFSeWClass::ConfiguraParametros();
#define OCORRENCIA(Elemento, Padrao) NrOcorr##Elemento = Padrao;
#define CAMPO(Tipo, Nome, Padrao) Nome = Padrao;
#include "nfse/providers/ABRASF/AjustesEscritorABRASFv2.def"
  Layout203 = false;
  FormatoEmissao = tcxData;
  FormatoCompetencia = tcxData;
}

bool TNFSeW_ABRASFv2::GeraXml() {
  ListaDeAlertas.clear();
  PegaOpcoes().QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  // For the writer a 2.04 document is also a 2.03 one: ve204 turns on both switches, the first
  // admitting NifTomador and the second EnderecoExterior. All branches assign
  // NrOcorrCodigoMunicipioIntermediario, 1 for these two versions and -1 otherwise, so a value set
  // earlier by a profile does not last beyond this point.
  switch (VersaoNFSe) {
    case TVersaoNFSe::ve203:
      Layout203 = true;
      NrOcorrCodigoMunicipioIntermediario = 1;
      break;
    case TVersaoNFSe::ve204:
      Layout203 = true;
      Layout204 = true;
      NrOcorrCodigoMunicipioIntermediario = 1;
      break;
    default:
      Layout203 = false;
      Layout204 = false;
      NrOcorrCodigoMunicipioIntermediario = -1;
  }
  Documento = TArvoreXml();
  TElementoXml Raiz;
  if (NamespaceNoRps) {
    const std::string& NameSpace = Provider->PegaConfigMsgDados().XmlRps.xmlns;
    // With NamespaceNoRps on, the namespace is mandatory, whereas the 1.x writer falls back to a
    // root without one. Documento has already been replaced by an empty tree here, so no earlier
    // document survives the exception.
    if (NameSpace.empty()) throw EVEZuNFSeException("Erro Namespace não pode ser vazio ou nulo");
    Raiz = CriaNo("Rps", NameSpace, PrefixoPadrao);
  } else {
    Raiz = CriaNo("Rps");
  }
  Documento.DefineRaiz(Raiz);
  Raiz.Adiciona(GeraInfDeclaracaoPrestacaoServico());
  return true;
}

void TNFSeW_ABRASFv2::NamespaceDeclaracao(std::string& Namespace) { Namespace = XmlnsDeclaracao; }

TElementoXml TNFSeW_ABRASFv2::GeraInfDeclaracaoPrestacaoServico() {
  std::string NameSpace;
  NamespaceDeclaracao(NameSpace);
  TElementoXml Inf = CriaNo("InfDeclaracaoPrestacaoServico", NameSpace);
  // The declaration's ID is read twice below, for the attribute and for the Id element. Both reads
  // have to stay ahead of GeraRps, because that operation calls DefineIdRps and then reads the
  // same NFSe.InfID.ID for the inner Rps.
  DefineIdDeclaracao();
  const std::string& Identificador = Provider->PegaConfigGeral().Identificador;
  if (!Identificador.empty() && IdentificarDeclaracao)
    Inf.DefineAtributo(Identificador, NFSe.InfID.ID);
  Inf.Adiciona(AdicionaNo(tcxTexto, "#4", "Id", 1, 15, NrOcorrId, NFSe.InfID.ID, ""));
  // Without an RPS number, or with GeraGrupoRps off, the whole inner Rps is missing, and with it
  // DataEmissao, Status and RpsSubstituido, which this class writes nowhere else.
  if (!NFSe.IdentificacaoRps.Numero.empty() && GeraGrupoRps) Inf.Adiciona(GeraRps());
  Inf.Adiciona(GeraListaServicos());
  // The size is derived from the format, so changing FormatoCompetencia from tcxData to
  // tcxDataCompacta moves both limits from 10 to 8.
  const int TamCompetencia = TamanhoData(FormatoCompetencia);
  Inf.Adiciona(AdicionaNo(FormatoCompetencia, "#4", "Competencia", TamCompetencia, TamCompetencia,
                          NrOcorrCompetencia, Data(NFSe.Competencia), "Competência"));
  Inf.Adiciona(GeraServico());
  Inf.Adiciona(GeraPrestador());
  Inf.Adiciona(GeraTomador());
  Inf.Adiciona(GeraIntermediario());
  Inf.Adiciona(GeraConstrucaoCivil());

  IVEZuNFSeXProvider& P = *Provider;
  // Here retNenhum is not singled out as in the 1.x layout; it goes to the provider's coding like
  // any other regime.
  Inf.Adiciona(AdicionaNo(tcxTexto, "#6", "RegimeEspecialTributacao", 1, 2,
                          NrOcorrRegimeEspecialTributacao,
                          P.CodificaRegimeEspecialTributacao(NFSe.RegimeEspecialTributacao),
                          "Regime Especial de Tributação do ISSQN"));
  Inf.Adiciona(AdicionaNo(tcxTexto, "#7", "NaturezaOperacao", 1, 3, NrOcorrNaturezaOperacao,
                          ConverteNaturezaOperacaoParaCodigo(NFSe.NaturezaOperacao),
                          "Indicador de Natureza de Operação"));
  Inf.Adiciona(AdicionaNo(tcxTexto, "#7", "OptanteSimplesNacional", 1, 1,
                          NrOcorrOptanteSimplesNacional,
                          P.CodificaSimNao(NFSe.OptanteSimplesNacional),
                          "Indicador do Optante pelo Simples Nacional"));
  Inf.Adiciona(AdicionaNo(tcxTexto, "#8", "IncentivoFiscal", 1, 1, NrOcorrIncentivoFiscal,
                          P.CodificaSimNao(NFSe.IncentivadorCultural),
                          "Indicador de Incentivador Cultural"));
  // One row per element, in the order of writing. A new row needs its tag, its largest size, its
  // occurrence setting and its value; the loop does the rest.
  const struct {
    const char* Tag;
    int Max;
    int32_t Ocorrencia;
    double Valor;
  } Cargas[] = {
      {"PercentualCargaTributaria", 5, NrOcorrPercentualCargaTributaria,
       NFSe.PercentualCargaTributaria},
      {"ValorCargaTributaria", 15, NrOcorrValorCargaTributaria, NFSe.ValorCargaTributaria},
      {"PercentualCargaTributariaMunicipal", 5, NrOcorrPercentualCargaTributariaMunicipal,
       NFSe.PercentualCargaTributariaMunicipal},
      {"ValorCargaTributariaMunicipal", 15, NrOcorrValorCargaTributariaMunicipal,
       NFSe.ValorCargaTributariaMunicipal},
      {"PercentualCargaTributariaEstadual", 5, NrOcorrPercentualCargaTributariaEstadual,
       NFSe.PercentualCargaTributariaEstadual},
      {"ValorCargaTributariaEstadual", 15, NrOcorrValorCargaTributariaEstadual,
       NFSe.ValorCargaTributariaEstadual},
  };
  // Sent as tcxTexto because TextoDoValor has already formatted the number, so tcxDecimal2 plays
  // no part: 12.345 becomes "12,345", six characters against the maximum of 5 for a percentage.
  for (const auto& C : Cargas)
    Inf.Adiciona(AdicionaNo(tcxTexto, "#9", C.Tag, 1, C.Max, C.Ocorrencia, TextoDoValor(C.Valor)));
  Inf.Adiciona(AdicionaNo(tcxTexto, "#9", "OutrasInformacoes", 0, 255, NrOcorrOutrasInformacoes,
                          NFSe.OutrasInformacoes, "Outras Informações"));
  Inf.Adiciona(AdicionaNo(tcxTexto, "#9", "InformacoesComplementares", 0, 2000,
                          NrOcorrInformacoesComplementares, NFSe.InformacoesComplementares,
                          "Outras Informações"));
  Inf.Adiciona(AdicionaNo(tcxInteiro, "#9", "TipoNota", 1, 3, NrOcorrTipoNota, NFSe.TipoNota));
  Inf.Adiciona(AdicionaNo(tcxTexto, "#9", "SiglaUF", 2, 2, NrOcorrSiglaUF, NFSe.SiglaUF));
  // The provider's address has precedence and the place of service fills in: with an empty
  // provider code and 3550308 in Servico, IdCidade is 3550308. The text is not reduced to digits
  // as it is in GeraServico, so the field has to hold just the seven digits already.
  const std::string& Cidade = NFSe.Prestador.Endereco.CodigoMunicipio.empty()
                                  ? NFSe.Servico.CodigoMunicipio
                                  : NFSe.Prestador.Endereco.CodigoMunicipio;
  Inf.Adiciona(AdicionaNo(tcxTexto, "#9", "IdCidade", 7, 7, NrOcorrIdCidade, Cidade,
                          "Código do Município"));
  Inf.Adiciona(AdicionaNo(tcxInteiro, "#9", "EspecieDocumento", 1, 3, NrOcorrEspecieDocumento,
                          NFSe.EspecieDocumento));
  Inf.Adiciona(AdicionaNo(tcxInteiro, "#9", "SerieTalonario", 1, 3, NrOcorrSerieTalonario,
                          NFSe.SerieTalonario));
  Inf.Adiciona(AdicionaNo(tcxInteiro, "#9", "FormaPagamento", 1, 3, NrOcorrFormaPagamento,
                          NFSe.FormaPagamento));
  Inf.Adiciona(AdicionaNo(tcxInteiro, "#9", "NumeroParcelas", 1, 3, NrOcorrNumeroParcelas,
                          NFSe.NumeroParcelas));
  Inf.Adiciona(AdicionaNo(tcxTexto, "#9", "Producao", 1, 1, NrOcorrProducao,
                          P.CodificaSimNao(NFSe.Producao), "Identificação do Ambiente"));
  Inf.Adiciona(AdicionaNo(tcxData, "#9", "DataPagamento", 10, 10, NrOcorrDataPagamento,
                          Data(NFSe.DataPagamento)));
  // Both are empty in this class; a layout that overrides them gets its groups at the very end of
  // the declaration, in this order.
  Inf.Adiciona(GeraGrupoFinalDeclaracao());
  Inf.Adiciona(GeraQuartos());
  return Inf;
}

TElementoXml TNFSeW_ABRASFv2::GeraRps() {
  TElementoXml Rps = CriaNo("Rps");
  DefineIdRps();
  const std::string& Identificador = Provider->PegaConfigGeral().Identificador;
  if (!Identificador.empty() && IdentificarRps) Rps.DefineAtributo(Identificador, NFSe.InfID.ID);
  Rps.Adiciona(GeraIdentificacaoRps());
  // A date of 0 means that none was given. The note's date is then stored in NFSe itself, not just
  // used here, so NFSe.DataEmissaoRps stays filled after the call and a later change of
  // DataEmissao no longer reaches it.
  if (NFSe.DataEmissaoRps == 0) NFSe.DataEmissaoRps = NFSe.DataEmissao;
  const int Tam = TamanhoData(FormatoEmissao);
  // The first two of the seven digits of an IBGE municipality code are the state, so 3550308 /
  // 100000 gives 35 by integer division, and that is the code the time adjustment receives.
  Rps.Adiciona(AdicionaNo(FormatoEmissao, "#4", "DataEmissao", Tam, Tam, 1,
                          Data(AjustaDataHoraPorCodigoUf(CodMunEmit / 100000,
                                                         NFSe.DataEmissaoRps)),
                          "Data de emissão"));
  if (EscreveStatus) Rps.Adiciona(GeraStatus());
  Rps.Adiciona(GeraRpsSubstituido());
  return Rps;
}

TElementoXml TNFSeW_ABRASFv2::GeraIdentificacaoRps() {
  TElementoXml Grupo = CriaNo("IdentificacaoRps");
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#1", "Numero", 1, 15, 1,
                            SomenteDigitos(NFSe.IdentificacaoRps.Numero), "Numero do RPS"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#2", "Serie", 1, 5, NrOcorrSerieRps,
                            NFSe.IdentificacaoRps.Serie, "Serie do RPS"));
  Grupo.Adiciona(GeraTipoRps());
  return Grupo;
}

// A layout that writes the type differently, or not at all, overrides this alone and keeps number
// and series from GeraIdentificacaoRps.
TElementoXml TNFSeW_ABRASFv2::GeraTipoRps() {
  return AdicionaNo(tcxTexto, "#3", "Tipo", 1, 1, NrOcorrTipoRps,
                    Provider->CodificaTipoRps(NFSe.IdentificacaoRps.Tipo), "Tipo do RPS");
}

// The occurrence is fixed at 1, so leaving the status out is a matter of EscreveStatus, which
// GeraRps tests before calling.
TElementoXml TNFSeW_ABRASFv2::GeraStatus() {
  return AdicionaNo(tcxTexto, "#9", "Status", 1, 1, 1,
                    ConverteSituacaoRpsParaCodigo(NFSe.StatusRps), "Indicador de Status");
}

TElementoXml TNFSeW_ABRASFv2::GeraRpsSubstituido() {
  // A replaced RPS without a number counts as no replacement; its series and type alone are
  // ignored.
  if (NFSe.RpsSubstituido.Numero.empty()) return {};
  TElementoXml Grupo = CriaNo("RpsSubstituido");
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#1", "Numero", 1, 15, 1,
                            SomenteDigitos(NFSe.RpsSubstituido.Numero),
                            "Numero do RPS Substituido"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#2", "Serie", 1, 5, 1, NFSe.RpsSubstituido.Serie,
                            "Serie do RPS Substituido"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#3", "Tipo", 1, 1, 1,
                            Provider->CodificaTipoRps(NFSe.RpsSubstituido.Tipo),
                            "Tipo do RPS Substituido"));
  return Grupo;
}

TElementoXml TNFSeW_ABRASFv2::GeraServico() {
  TElementoXml Servico = CriaNo("Servico");
  Servico.Adiciona(GeraValores());
  // The short form holds only the values. Returning here also skips the conversion of the ISS code
  // further down, so its exception cannot occur in this mode.
  if (!GeraServicoCompleto) return Servico;

  IVEZuNFSeXProvider& P = *Provider;
  const TDadosServico& S = NFSe.Servico;
  // One text serves both Discriminacao places below. Being a copy, it leaves NFSe unchanged while
  // each ";" turns into the configured break.
  std::string Discriminacao = S.Discriminacao;
  TrocaTodos(Discriminacao, ";", P.PegaConfigGeral().QuebradeLinha);
  const std::string Municipio = SomenteDigitos(S.CodigoMunicipio);
  Servico.Adiciona(AdicionaNo(tcxTexto, "#20", "IssRetido", 1, 1, NrOcorrIssRetido,
                              P.CodificaSituacaoTributaria(S.Valores.IssRetido),
                              "Indicador de ISS Retido"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#21", "ResponsavelRetencao", 1, 1,
                              NrOcorrResponsavelRetencao,
                              P.CodificaResponsavelRetencao(S.ResponsavelRetencao),
                              "Indicador de Responsável pela Retenção"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#29", "ItemListaServico", 1, 8, NrOcorrItemListaServico,
                              FormataItemListaServico(S.ItemListaServico, FormatoItemListaServico),
                              "Lista Prestação de Serviços"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#30", "CodigoCnae", 1, 9, NrOcorrCodigoCnae,
                              SomenteDigitos(S.CodigoCnae),
                              "Classificação Nacional de Atividades Econômicas"));
  // From here the same elements can stand in two sequences. In the first, CodigoNbs follows
  // CodigoMunicipio; in the second, whose settings end in 2, CodigoNbs comes between
  // CodigoTributacaoMunicipio and Discriminacao. Changing the sequence for a layout therefore
  // means adjusting both settings of each of the three repeated elements.
  Servico.Adiciona(AdicionaNo(tcxTexto, "#31", "CodigoTributacaoMunicipio", 1, 20,
                              NrOcorrCodigoTributacaoMunicipio, S.CodigoTributacaoMunicipio,
                              "Codigo de tributação pelo ISSQN do municipio"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#32", "Discriminacao", 1, 2000, NrOcorrDiscriminacao,
                              Discriminacao, "Discriminação do Serviço"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#33", "CodigoMunicipio", 1, 7, NrOcorrCodigoMunicipio,
                              Municipio, "Código do Município"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#31", "CodigoTributacaoMunicipio", 1, 20,
                              NrOcorrCodigoTributacaoMunicipio2, S.CodigoTributacaoMunicipio,
                              "Codigo de tributação pelo ISSQN do municipio"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#32", "CodigoNbs", 1, 9, NrOcorrCodigoNbs,
                              SomenteDigitos(S.CodigoNbs), "Código NBS"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#33", "Discriminacao", 1, 2000, NrOcorrDiscriminacao2,
                              Discriminacao, "Discriminação do Serviço"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#34", "CodigoMunicipio", 1, 7, NrOcorrCodigoMunicipio2,
                              Municipio, "Código do Município"));
  Servico.Adiciona(AdicionaNo(tcxInteiro, "#35", "CodigoPais", 4, 4, NrOcorrCodigoPaisServico,
                              S.CodigoPais, "Código do País"));
  // The provider gives this code as text, but the element is written as an integer.
  // std::from_chars stops at the first character that does not fit, so the end is compared as
  // well: "1" gives 1, while "", "1a" and a number too large for int32_t throw. This happens
  // whatever NrOcorrExigibilidadeISS says, so each code the provider can return has to be a whole
  // number.
  const std::string Exigibilidade = P.CodificaExigibilidadeISS(S.ExigibilidadeISS);
  int32_t CodigoExigibilidade = 0;
  const auto [Fim, Erro] = std::from_chars(
      Exigibilidade.data(), Exigibilidade.data() + Exigibilidade.size(), CodigoExigibilidade);
  if (Exigibilidade.empty() || Erro != std::errc() ||
      Fim != Exigibilidade.data() + Exigibilidade.size())
    throw EConvertError("'" + Exigibilidade + "' não é um valor inteiro válido");
  Servico.Adiciona(AdicionaNo(tcxInteiro, "#36", "ExigibilidadeISS", TamMinExigibilidadeISS,
                              TamMaxExigibilidadeISS, NrOcorrExigibilidadeISS, CodigoExigibilidade,
                              "Indicador da Exigibilidade do ISS"));
  Servico.Adiciona(AdicionaNo(tcxInteiro, "#37", "MunicipioIncidencia", 7, 7,
                              NrOcorrMunicipioIncidencia, S.MunicipioIncidencia,
                              "Municipio de Incidencia"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#38", "NumeroProcesso", 1, 30, NrOcorrNumeroProcesso,
                              S.NumeroProcesso, "Número do Processo"));
  Servico.Adiciona(GeraListaItensServico());
  return Servico;
}

// For PIS, COFINS, INSS, IR, CSLL and CPP the order is rate, withheld flag, value. IssRetido does
// not belong to this group as it does in 1.x but to GeraServico, and there is no element named
// BaseCalculo or ValorLiquidoNfse.
TElementoXml TNFSeW_ABRASFv2::GeraValores() {
  TElementoXml Valores = CriaNo("Valores");
  const TValores& V = NFSe.Servico.Valores;
  IVEZuNFSeXProvider& P = *Provider;
  // Also used for the tax rates and QuantDiarias, which therefore have two decimal places too. A
  // PIS rate of 0.65 per cent has to be stored as 0.65, since 0.0065 does not fit in two places.
  const auto Valor = [&](const char* Ref, const char* Tag, int32_t Ocorrencia, double Numero,
                         const char* Descricao) {
    Valores.Adiciona(AdicionaNo(tcxDecimal2, Ref, Tag, 1, 15, Ocorrencia, Numero, Descricao));
  };
  const auto Retido = [&](const char* Tag, int32_t Ocorrencia, TnfseSimNao Flag,
                          const char* Descricao) {
    Valores.Adiciona(
        AdicionaNo(tcxTexto, "#15", Tag, 1, 1, Ocorrencia, P.CodificaSimNao(Flag), Descricao));
  };
  // Tags and fields do not always share a name: BaseCalculoCRS takes V.BaseCalculo, and further
  // down ValTotTributos takes ValorTotalTributos and ValorTTS takes ValorTaxaTurismo.
  Valor("#13", "BaseCalculoCRS", NrOcorrBaseCalculoCRS, V.BaseCalculo, "");
  Valor("#13", "IrrfIndenizacao", NrOcorrIrrfIndenizacao, V.IrrfIndenizacao, "");
  Valor("#13", "ValorServicos", 1, V.ValorServicos, "Valor do Serviço");
  Valor("#14", "ValorDeducoes", NrOcorrValorDeducoes, V.ValorDeducoes,
        "Valor das deduções para ISSQN");
  Valor("#15", "AliquotaPis", NrOcorrAliquotaPis, V.AliquotaPis, "Alíquota");
  Retido("RetidoPis", NrOcorrRetidoPis, V.RetidoPis, "PIS Retido");
  Valor("#15", "ValorPis", NrOcorrValorPis, V.ValorPis, "Valor do PIS");
  Valor("#15", "AliquotaCofins", NrOcorrAliquotaCofins, V.AliquotaCofins, "Alíquota");
  Retido("RetidoCofins", NrOcorrRetidoCofins, V.RetidoCofins, "COFINS Retido");
  Valor("#16", "ValorCofins", NrOcorrValorCofins, V.ValorCofins, "Valor do COFINS");
  Valor("#15", "AliquotaInss", NrOcorrAliquotaInss, V.AliquotaInss, "Alíquota");
  Retido("RetidoInss", NrOcorrRetidoInss, V.RetidoInss, "INSS Retido");
  Valor("#17", "ValorInss", NrOcorrValorInss, V.ValorInss, "Valor do INSS");
  Valor("#15", "AliquotaIr", NrOcorrAliquotaIr, V.AliquotaIr, "Alíquota");
  Retido("RetidoIr", NrOcorrRetidoIr, V.RetidoIr, "IR Retido");
  Valor("#18", "ValorIr", NrOcorrValorIr, V.ValorIr, "Valor do IR");
  Valor("#15", "AliquotaCsll", NrOcorrAliquotaCsll, V.AliquotaCsll, "Alíquota");
  Retido("RetidoCsll", NrOcorrRetidoCsll, V.RetidoCsll, "CSLL Retido");
  Valor("#19", "ValorCsll", NrOcorrValorCsll, V.ValorCsll, "Valor do CSLL");
  Valor("#15", "AliquotaCpp", NrOcorrAliquotaCpp, V.AliquotaCpp, "Alíquota");
  Retido("RetidoCpp", NrOcorrRetidoCpp, V.RetidoCpp, "CPP Retido");
  Valor("#19", "ValorCpp", NrOcorrValorCpp, V.ValorCpp, "Valor da CPP");
  Valor("#23", "OutrasRetencoes", NrOcorrOutrasRetencoes, V.OutrasRetencoes,
        "Valor de Outras Retenções");
  Valor("#23", "ValTotTributos", NrOcorrValTotTributos, V.ValorTotalTributos, "");
  Valor("#21", "ValorIss", NrOcorrValorIss, V.ValorIss, "Valor do Imposto sobre Serviço");
  Valor("#21", "ValorTTS", NrOcorrValorTTS, V.ValorTaxaTurismo, "Valor Taxa Turismo");
  Valor("#21", "QuantDiarias", NrOcorrQuantDiarias, V.QuantDiarias, "Quantidade Diaria");
  // Only this rate passes through NormalizaAliquota and has a format of its own; DivAliq100 does
  // not affect the tax rates above.
  Valores.Adiciona(AdicionaNo(FormatoAliq, "#25", "Aliquota", 1, 5, NrOcorrAliquota,
                              NormalizaAliquota(DivAliq100, V.Aliquota), "Alíquota"));
  Valor("#27", "DescontoIncondicionado", NrOcorrDescontoIncondicionado, V.DescontoIncondicionado,
        "Valor Desconto Incondicionado");
  Valor("#28", "DescontoCondicionado", NrOcorrDescontoCondicionado, V.DescontoCondicionado,
        "Valor Desconto Condicionado");
  return Valores;
}

TElementoXml TNFSeW_ABRASFv2::GeraPrestador() {
  TElementoXml Prestador = CriaNo("Prestador");
  const TDadosPrestador& P = NFSe.Prestador;
  Prestador.Adiciona(GeraCpfCnpj(P.IdentificacaoPrestador.CpfCnpj));
  Prestador.Adiciona(AdicionaNo(tcxTexto, "#48", "RazaoSocial", 1, 115,
                                NrOcorrRazaoSocialPrestador, P.RazaoSocial,
                                "Razão Social ou Nome"));
  Prestador.Adiciona(AdicionaNo(tcxTexto, "#35", "InscricaoMunicipal", 1, 15, 0,
                                P.IdentificacaoPrestador.InscricaoMunicipal,
                                "Inscrição Municipal"));
  // Token, Senha and FraseSecreta come from the writer, not from NFSe, so they have to be set
  // before GeraXml. Each has its own occurrence setting.
  Prestador.Adiciona(AdicionaNo(tcxTexto, "#35", "Token", 1, 255, NrOcorrToken, ChaveAutoriz,
                                "Chave de segurança"));
  Prestador.Adiciona(AdicionaNo(tcxTexto, "#36", "Senha", 1, 255, NrOcorrSenha, Senha, "Senha"));
  Prestador.Adiciona(AdicionaNo(tcxTexto, "#37", "FraseSecreta", 1, 255, NrOcorrFraseSecreta,
                                FraseSecreta, "Frase Secreta"));
  return Prestador;
}

TElementoXml TNFSeW_ABRASFv2::GeraTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  // Nif is not among the five fields tested, so a foreign taker needs one of these as well, such
  // as the name, to appear at all.
  if (T.IdentificacaoTomador.CpfCnpj.empty() && T.RazaoSocial.empty() &&
      T.Endereco.Endereco.empty() && T.Contato.Telefone.empty() && T.Contato.Email.empty())
    return {};
  IVEZuNFSeXProvider& P = *Provider;
  TElementoXml Tomador = CriaNo(TagTomador);
  // The test stands here because GeraIdentificacaoTomador returns a group each time in this
  // layout. UF "EX" makes no exception, unlike in 1.x.
  if (!T.IdentificacaoTomador.CpfCnpj.empty() || !T.IdentificacaoTomador.InscricaoMunicipal.empty())
    Tomador.Adiciona(GeraIdentificacaoTomador());
  // Take UF "EX" with a Nif, a name and a street but no CPF or registration: in 2.03 the taker
  // gets NifTomador, RazaoSocial and Endereco, while in 2.04 EnderecoExterior takes the place of
  // Endereco.
  if (Layout203 && T.Endereco.UF == "EX" && !T.IdentificacaoTomador.Nif.empty())
    Tomador.Adiciona(
        AdicionaNo(tcxTexto, "#38", "NifTomador", 1, 40, 1, T.IdentificacaoTomador.Nif, ""));
  Tomador.Adiciona(AdicionaNo(tcxTexto, "#38", "RazaoSocial", 1, 115, 0, T.RazaoSocial,
                              "Razão Social ou Nome"));
  Tomador.Adiciona(Layout204 && T.Endereco.UF == "EX" ? GeraEnderecoExteriorTomador()
                                                      : GeraEnderecoTomador());
  if (EscreveContatoTomador) Tomador.Adiciona(GeraContatoTomador());
  // InscricaoEstadual has a second place inside IdentificacaoTomador, governed by
  // NrOcorrInscEstIdentificacaoTomador, so a layout that moves it adjusts both settings.
  Tomador.Adiciona(AdicionaNo(tcxTexto, "#38", "InscricaoEstadual", 1, 20, NrOcorrInscEstTomador,
                              T.IdentificacaoTomador.InscricaoEstadual, "Inscrição Estadual"));
  Tomador.Adiciona(AdicionaNo(tcxTexto, "#", "AtualizaTomador", 1, 1, NrOcorrAtualizaTomador,
                              P.CodificaSimNao(T.AtualizaTomador), "****"));
  Tomador.Adiciona(AdicionaNo(tcxTexto, "#", "TomadorExterior", 1, 1, NrOcorrTomadorExterior,
                              P.CodificaSimNao(T.TomadorExterior), "****"));
  return Tomador;
}

TElementoXml TNFSeW_ABRASFv2::GeraIdentificacaoTomador() {
  const TIdentificacao& I = NFSe.Tomador.IdentificacaoTomador;
  TElementoXml Grupo = CriaNo("IdentificacaoTomador");
  if (!I.CpfCnpj.empty()) Grupo.Adiciona(GeraCpfCnpj(I.CpfCnpj));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#37", "InscricaoMunicipal", 1, 15, NrOcorrInscMunTomador,
                            I.InscricaoMunicipal, "Inscrição Municipal"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#38", "InscricaoEstadual", 1, 20,
                            NrOcorrInscEstIdentificacaoTomador, I.InscricaoEstadual,
                            "Inscrição Estadual"));
  return Grupo;
}

TElementoXml TNFSeW_ABRASFv2::GeraEnderecoTomador() {
  const TEndereco& E = NFSe.Tomador.Endereco;
  if (E.Endereco.empty() && E.Numero.empty() && E.Bairro.empty() && E.CodigoMunicipio.empty() &&
      E.UF.empty() && E.CEP.empty())
    return {};
  TElementoXml Grupo = CriaNo("Endereco");
  const std::string Cidade = SomenteDigitos(E.CodigoMunicipio);
  // The street can go out as Endereco or as Logradouro: both carry E.Endereco under separate
  // settings, and TipoLogradouro stands between them for layouts that divide the type of street
  // from its name.
  Grupo.Adiciona(
      AdicionaNo(tcxTexto, "#39", "Endereco", 1, 125, NrOcorrEndereco, E.Endereco, "Logradouro"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#39", "TipoLogradouro", 1, 50, NrOcorrTipoLogradouro,
                            E.TipoLogradouro, "Logradouro"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#39", "Logradouro", 1, 125, NrOcorrLogradouro, E.Endereco,
                            "Logradouro"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#40", "Numero", 1, 10, 0, E.Numero, "Número"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#41", "Complemento", 1, 60, NrOcorrComplementoTomador,
                            E.Complemento, "Complemento (Endereço)"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#42", "Bairro", 1, 60, 0, E.Bairro, "Bairro"));
  Grupo.Adiciona(
      AdicionaNo(tcxTexto, "#43", "CodigoMunicipio", 7, 7, 0, Cidade, "Código do Município"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#44", "Uf", 2, 2, NrOcorrUf, E.UF, "Sigla da UF"));
  if (Cidade != "9999999" || NrOcorrCodigoPaisTomador == 1)
    Grupo.Adiciona(AdicionaNo(tcxInteiro, "#44", "CodigoPais", 4, 4, NrOcorrCodigoPaisTomador,
                              E.CodigoPais, "Código do País"));
  Grupo.Adiciona(
      AdicionaNo(tcxTexto, "#45", "Cep", 8, 8, NrOcorrCep, SomenteDigitos(E.CEP), "CEP"));
  return Grupo;
}

TElementoXml TNFSeW_ABRASFv2::GeraEnderecoExteriorTomador() {
  const TEndereco& E = NFSe.Tomador.Endereco;
  // Only the country and this line go out, so number, district and city have to be part of
  // E.Endereco to appear at all. Without the line there is no group, even when the country is
  // known.
  if (E.Endereco.empty()) return {};
  TElementoXml Grupo = CriaNo("EnderecoExterior");
  Grupo.Adiciona(
      AdicionaNo(tcxInteiro, "#38", "CodigoPais", 4, 4, 0, E.CodigoPais, "Código do País"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#39", "EnderecoCompletoExterior", 1, 255, 0, E.Endereco,
                            "Logradouro"));
  return Grupo;
}

TElementoXml TNFSeW_ABRASFv2::GeraContatoTomador() {
  const TContato& C = NFSe.Tomador.Contato;
  // Only these two fields count; a DDD or TipoTelefone alone does not create the group.
  if (C.Telefone.empty() && C.Email.empty()) return {};
  TElementoXml Grupo = CriaNo("Contato");
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#46", "Telefone", 1, 11, NrOcorrTelefone,
                            SomenteDigitos(C.Telefone), "Telefone"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#47", "Ddd", 1, 3, NrOcorrDdd, C.DDD, "DDD"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#48", "TipoTelefone", 1, 2, NrOcorrTipoTelefone,
                            C.TipoTelefone, "Tipo Telefone"));
  Grupo.Adiciona(
      AdicionaNo(tcxTexto, "#47", "Email", 1, 80, NrOcorrEmail, C.Email, "Endereço de Email"));
  return Grupo;
}

TElementoXml TNFSeW_ABRASFv2::GeraIntermediario() {
  const TDadosIntermediario& I = NFSe.Intermediario;
  // A name alone is enough for the group, in which case GeraIdentificacaoIntermediario returns an
  // empty element. CodigoMunicipio follows the setting that GeraXml derives from the version.
  if (I.RazaoSocial.empty() && I.Identificacao.CpfCnpj.empty()) return {};
  TElementoXml Grupo = CriaNo(TagIntermediario);
  Grupo.Adiciona(GeraIdentificacaoIntermediario());
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#48", "RazaoSocial", 1, 115, NrOcorrRazaoSocialIntermediario,
                            I.RazaoSocial, "Razão Social ou Nome"));
  Grupo.Adiciona(AdicionaNo(tcxInteiro, "#49", "CodigoMunicipio", 7, 7,
                            NrOcorrCodigoMunicipioIntermediario, I.CodigoMunicipio,
                            "Código do Município"));
  return Grupo;
}

TElementoXml TNFSeW_ABRASFv2::GeraIdentificacaoIntermediario() {
  const TIdentificacao& I = NFSe.Intermediario.Identificacao;
  // Stricter than the test for the taker: InscricaoMunicipal without a CPF or CNPJ gives no
  // identification.
  if (I.CpfCnpj.empty()) return {};
  TElementoXml Grupo = CriaNo("IdentificacaoIntermediario");
  Grupo.Adiciona(GeraCpfCnpj(I.CpfCnpj));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#50", "InscricaoMunicipal", 1, 15,
                            NrOcorrInscMunIntermediario, I.InscricaoMunicipal,
                            "Inscrição Municipal"));
  return Grupo;
}

TElementoXml TNFSeW_ABRASFv2::GeraConstrucaoCivil() {
  const TDadosConstrucaoCivil& C = NFSe.ConstrucaoCivil;
  // CodigoObra is the key of the group: an Art without it is dropped, while a code without an Art
  // still creates the group.
  if (C.CodigoObra.empty()) return {};
  TElementoXml Grupo = CriaNo("ConstrucaoCivil");
  Grupo.Adiciona(
      AdicionaNo(tcxTexto, "#51", "CodigoObra", 1, 15, 1, C.CodigoObra, "Código da Obra"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#52", "Art", 1, 15, 1, C.Art, "Arte"));
  return Grupo;
}

// Called just before Competencia, so an override places its list there, ahead of Servico.
TElementoXml TNFSeW_ABRASFv2::GeraListaServicos() { return {}; }

// Leaves one empty element rather than an empty vector: afterwards size() is 1 and any old content
// is gone. Whoever loops over the result has to expect that empty node.
void TNFSeW_ABRASFv2::GeraServicos(std::vector<TElementoXml>& Nos) { Nos.assign(1, {}); }

void TNFSeW_ABRASFv2::GeraValoresServico(int, std::vector<TElementoXml>& Nos) {
  Nos.assign(1, {});
}

TElementoXml TNFSeW_ABRASFv2::GeraGrupoFinalDeclaracao() { return {}; }

// What an override returns becomes the last part of Servico, and only with GeraServicoCompleto on.
TElementoXml TNFSeW_ABRASFv2::GeraListaItensServico() { return {}; }

void TNFSeW_ABRASFv2::GeraItensServico(std::vector<TElementoXml>& Nos) { Nos.assign(1, {}); }

TElementoXml TNFSeW_ABRASFv2::GeraQuartos() { return {}; }

// Unlike GeraItensServico, this leaves the vector with no element at all, so a loop over it does
// nothing.
void TNFSeW_ABRASFv2::GeraItensQuarto(std::vector<TElementoXml>& Nos) { Nos.clear(); }

}  // namespace NFSe
