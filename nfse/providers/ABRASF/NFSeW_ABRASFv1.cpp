/*
 * Turns the RPS held in NFSe into an XML tree: GeraXml starts a new Documento and hangs under its
 * root what GeraInfRps returns, which calls one virtual operation per group. An optional group
 * without data comes back as an empty TElementoXml, which callers pass to Adiciona without testing
 * it. The order of the Adiciona calls is the order of the elements, so moving a call changes the
 * layout. The NrOcorr fields give AdicionaNo the occurrence of an element; ConfiguraParametros
 * loads their defaults and AplicaAjuste changes single ones, so both belong before GeraXml.
 */
#include "nfse/providers/ABRASF/NFSeW_ABRASFv1.h"

#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/ABRASF/AjusteEscritor.h"
#include "platform/base/Documentos.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

constexpr const char* DescricaoIssRetido = "Valor do ISS Retido";

}  // namespace

// The names come from the same .def file that AplicaAjuste expands, so a new entry there becomes
// known and applicable at once. The match is exact, upper and lower case included.
bool TNFSeW_ABRASFv1::ExisteAjuste(std::string_view Nome) {
  // Each include gives the macros another meaning, so the .def file has to leave them undefined
  // afterwards and to accept users that define only some of them, as ConfiguraParametros does.
  static constexpr std::string_view Nomes[] = {
#define OCORRENCIA(Elemento, Padrao) "NrOcorr" #Elemento,
#define CAMPO_BASE(Tipo, Nome) #Nome,
#define OPCAO(Tipo, Nome) #Nome,
#include "nfse/providers/ABRASF/AjustesEscritorABRASFv1.def"
  };
  for (std::string_view N : Nomes)
    if (N == Nome) return true;
  return false;
}

// Expands to a chain of tests, one per entry, that leaves the method at the first match. An entry
// OCORRENCIA(X, 0) answers to the name NrOcorrX and sets the field NrOcorrX; the other two kinds
// answer to their bare name, and OPCAO writes into PegaOpcoes().
void TNFSeW_ABRASFv1::AplicaAjuste(const TAjusteEscritor& Ajuste) {
#define OCORRENCIA(Elemento, Padrao) \
  if (Ajuste.Nome == "NrOcorr" #Elemento) return AtribuiAjuste(NrOcorr##Elemento, Ajuste);
#define CAMPO_BASE(Tipo, Campo) \
  if (Ajuste.Nome == #Campo) return AtribuiAjuste(Campo, Ajuste);
#define OPCAO(Tipo, Campo) \
  if (Ajuste.Nome == #Campo) return AtribuiAjuste(PegaOpcoes().Campo, Ajuste);
#include "nfse/providers/ABRASF/AjustesEscritorABRASFv1.def"
  // Reached only when no entry matched; the base class decides about names this layout does not
  // list.
  TNFSeWClass::AplicaAjuste(Ajuste);
}

// Puts every listed occurrence back to its default, so a profile's adjustments have to be applied
// after this call or they are lost. CAMPO_BASE and OPCAO entries carry no default and are not
// touched by the expansion.
void TNFSeW_ABRASFv1::ConfiguraParametros() {
  TNFSeWClass::ConfiguraParametros();
#define OCORRENCIA(Elemento, Padrao) NrOcorr##Elemento = Padrao;
#include "nfse/providers/ABRASF/AjustesEscritorABRASFv1.def"
}

bool TNFSeW_ABRASFv1::GeraXml() {
  ListaDeAlertas.clear();
  PegaOpcoes().QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  Documento = TArvoreXml();
  const std::string& NameSpace = Provider->PegaConfigMsgDados().XmlRps.xmlns;
  // An empty xmlns is accepted here and gives a root created by its name alone; otherwise the
  // namespace and PrefixoPadrao go with it.
  TElementoXml Raiz = NameSpace.empty() ? CriaNo("Rps") : CriaNo("Rps", NameSpace, PrefixoPadrao);
  Documento.DefineRaiz(Raiz);
  Raiz.Adiciona(GeraInfRps());
  return true;
}

TElementoXml TNFSeW_ABRASFv1::GeraInfRps() {
  IVEZuNFSeXProvider& P = *Provider;
  TElementoXml Inf = CriaNo("InfRps");
  // Has to stay ahead of the attribute below, which reads NFSe.InfID.ID; called later, it could no
  // longer affect the ID written there.
  DefineIdRps();
  const std::string& Identificador = P.PegaConfigGeral().Identificador;
  if (!Identificador.empty()) Inf.DefineAtributo(Identificador, NFSe.InfID.ID);
  Inf.Adiciona(GeraIdentificacaoRps());
  Inf.Adiciona(AdicionaNo(FormatoEmissao, "#4", "DataEmissao", 19, 19, 1,
                          TDataHoraCampoXml{NFSe.DataEmissao}, "Data de emissão"));
  Inf.Adiciona(AdicionaNo(tcxTexto, "#5", "NaturezaOperacao", 1, 3, NrOcorrNaturezaOperacao,
                          ConverteNaturezaOperacaoParaCodigo(NFSe.NaturezaOperacao),
                          "Indicador de Natureza de Operação"));
  // With retNenhum the element is skipped whatever NrOcorrRegimeEspecialTributacao says; any other
  // regime goes out in the provider's own code.
  if (NFSe.RegimeEspecialTributacao != TnfseRegimeEspecialTributacao::retNenhum)
    Inf.Adiciona(AdicionaNo(tcxTexto, "#6", "RegimeEspecialTributacao", 1, 1,
                            NrOcorrRegimeEspecialTributacao,
                            P.CodificaRegimeEspecialTributacao(NFSe.RegimeEspecialTributacao),
                            "Regime Especial de Tributação do ISSQN"));
  Inf.Adiciona(AdicionaNo(tcxTexto, "#7", "OptanteSimplesNacional", 1, 1,
                          NrOcorrOptanteSimplesNacional,
                          P.CodificaSimNao(NFSe.OptanteSimplesNacional),
                          "Indicador do Optante pelo Simples Nacional"));
  Inf.Adiciona(AdicionaNo(tcxTexto, "#8", "IncentivadorCultural", 1, 1,
                          NrOcorrIncentivadorCultural, P.CodificaSimNao(NFSe.IncentivadorCultural),
                          "Indicador de Incentivador Cultural"));
  Inf.Adiciona(AdicionaNo(tcxTexto, "#9", "Status", 1, 1, NrOcorrStatus,
                          ConverteSituacaoRpsParaCodigo(NFSe.StatusRps), "Indicador de Status"));
  Inf.Adiciona(AdicionaNo(tcxTexto, "#11", "OutrasInformacoes", 1, 255, NrOcorrOutrasInformacoes,
                          NFSe.OutrasInformacoes, "Outras Informações"));
  Inf.Adiciona(GeraRpsSubstituido());
  Inf.Adiciona(GeraServico());
  Inf.Adiciona(GeraPrestador());
  Inf.Adiciona(GeraTomador());
  Inf.Adiciona(GeraIntermediarioServico());
  Inf.Adiciona(GeraConstrucaoCivil());
  Inf.Adiciona(GeraCondicaoPagamento());
  return Inf;
}

TElementoXml TNFSeW_ABRASFv1::GeraIdentificacaoRps() {
  TElementoXml Grupo = CriaNo("IdentificacaoRps");
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#1", "Numero", 1, 15, 1,
                            SomenteDigitos(NFSe.IdentificacaoRps.Numero), "Numero do RPS"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#2", "Serie", 1, 5, 1, NFSe.IdentificacaoRps.Serie,
                            "Serie do RPS"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#3", "Tipo", 1, 1, 1,
                            Provider->CodificaTipoRps(NFSe.IdentificacaoRps.Tipo), "Tipo do RPS"));
  return Grupo;
}

TElementoXml TNFSeW_ABRASFv1::GeraRpsSubstituido() {
  // The number decides: a series or type without it does not produce the group. Once the group
  // exists, its three elements have the fixed occurrence 1, which no profile can change.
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

TElementoXml TNFSeW_ABRASFv1::GeraServico() {
  TElementoXml Servico = CriaNo("Servico");
  const TDadosServico& S = NFSe.Servico;
  Servico.Adiciona(GeraValores());
  Servico.Adiciona(AdicionaNo(tcxTexto, "#29", "ItemListaServico", 1, 5, NrOcorrItemListaServico,
                              FormataItemListaServico(S.ItemListaServico, FormatoItemListaServico),
                              "Lista Prestação de Serviços"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#30", "CodigoCnae", 1, 7, NrOcorrCodigoCnae,
                              SomenteDigitos(S.CodigoCnae),
                              "Classificação Nacional de Atividades Econômicas"));
  // Unlike the CNAE above, the municipal code goes out as it stands, punctuation included.
  Servico.Adiciona(AdicionaNo(tcxTexto, "#31", "CodigoTributacaoMunicipio", 1, 20,
                              NrOcorrCodigoTributacaoMunicipio, S.CodigoTributacaoMunicipio,
                              "Codigo de tributação pelo ISSQN do municipio"));
  // Works on a copy, so NFSe keeps its semicolons. Every ";" counts as a line break, even one
  // meant as punctuation: with "|" as QuebradeLinha, "Corte;Pintura" becomes "Corte|Pintura". The
  // limit of 2000 is given for the text after the exchange, so a longer break uses up more of it:
  // ten semicolons and a four-character break add 30 characters.
  std::string Discriminacao = S.Discriminacao;
  TrocaTodos(Discriminacao, ";", Provider->PegaConfigGeral().QuebradeLinha);
  Servico.Adiciona(AdicionaNo(tcxTexto, "#32", "Discriminacao", 1, 2000, 1, Discriminacao,
                              "Discriminação do Serviço"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#", "InformacoesComplementares", 1, 255,
                              NrOcorrInformacoesComplementares, NFSe.InformacoesComplementares));
  Servico.Adiciona(GeraCodigoMunicipioServico());
  std::vector<TElementoXml> Itens;
  // Filled by a virtual operation, so a layout can add several siblings at the end of Servico
  // without a group around them.
  GeraItensServico(Itens);
  for (const TElementoXml& Item : Itens) Servico.Adiciona(Item);
  return Servico;
}

// The money values share one path: the local Valor appends to Valores with two decimal places and
// a size of 1 to 15. ValorServicos and IssRetido have the fixed occurrence 1, while the others
// follow a setting.
TElementoXml TNFSeW_ABRASFv1::GeraValores() {
  TElementoXml Valores = CriaNo("Valores");
  const TValores& V = NFSe.Servico.Valores;
  const auto Valor = [&](const char* Ref, const char* Tag, int32_t Ocorrencia, double Numero,
                         const char* Descricao) {
    Valores.Adiciona(AdicionaNo(tcxDecimal2, Ref, Tag, 1, 15, Ocorrencia, Numero, Descricao));
  };
  Valor("#13", "ValorServicos", 1, V.ValorServicos, "Valor do Serviço");
  Valor("#14", "ValorDeducoes", NrOcorrValorDeducoes, V.ValorDeducoes,
        "Valor das deduções para ISSQN");
  Valor("#14", "ValorTotalRecebido", NrOcorrValorTotalRecebido, V.ValorTotalRecebido,
        "Valor Total Recebido");
  Valor("#15", "ValorPis", NrOcorrValorPis, V.ValorPis, "Valor do PIS");
  Valor("#16", "ValorCofins", NrOcorrValorCofins, V.ValorCofins, "Valor do COFINS");
  Valor("#17", "ValorInss", NrOcorrValorInss, V.ValorInss, "Valor do INSS");
  Valor("#18", "ValorIr", NrOcorrValorIr, V.ValorIr, "Valor do IR");
  Valor("#19", "ValorCsll", NrOcorrValorCsll, V.ValorCsll, "Valor do CSLL");
  Valores.Adiciona(AdicionaNo(tcxTexto, "#20", "IssRetido", 1, 1, 1,
                              Provider->CodificaSituacaoTributaria(V.IssRetido),
                              "Indicador de ISS Retido"));
  Valor("#21", "ValorIss", NrOcorrValorIss, V.ValorIss, "Valor do Imposto sobre Serviço");
  // ValorIssRetido has two possible places, here and after ValorLiquidoNfse, with the same value
  // and separate settings. Moving it for a layout means changing both NrOcorrValorIssRetido1 and
  // NrOcorrValorIssRetido2.
  Valor("#22", "ValorIssRetido", NrOcorrValorIssRetido1, V.ValorIssRetido, DescricaoIssRetido);
  Valor("#23", "OutrasRetencoes", NrOcorrOutrasRetencoes, V.OutrasRetencoes,
        "Valor de Outras Retenções");
  Valor("#24", "BaseCalculo", NrOcorrBaseCalculo, V.BaseCalculo,
        "Valor da Base de Cálculo do ISSQN");
  // FormatoAliq and DivAliq100 have to fit each other: a rate of 2.5 per cent written as a
  // fraction is 0.025 and needs three decimal places, while 2.5 needs one.
  Valores.Adiciona(AdicionaNo(FormatoAliq, "#25", "Aliquota", 1, 5, NrOcorrAliquota,
                              NormalizaAliquota(DivAliq100, V.Aliquota), "Alíquota"));
  Valor("#26", "ValorLiquidoNfse", NrOcorrValorLiquidoNfse, V.ValorLiquidoNfse,
        "Valor Liquido da NFS-e");
  Valor("#22", "ValorIssRetido", NrOcorrValorIssRetido2, V.ValorIssRetido, DescricaoIssRetido);
  Valor("#27", "DescontoIncondicionado", NrOcorrDescontoIncondicionado, V.DescontoIncondicionado,
        "Valor Desconto Incondicionado");
  Valor("#28", "DescontoCondicionado", NrOcorrDescontoCondicionado, V.DescontoCondicionado,
        "Valor Desconto Condicionado");
  return Valores;
}

void TNFSeW_ABRASFv1::GeraItensServico(std::vector<TElementoXml>& Nos) { Nos.clear(); }

TElementoXml TNFSeW_ABRASFv1::GeraCodigoMunicipioServico() {
  return AdicionaNo(tcxTexto, "#33", "CodigoMunicipio", 1, 7, 1,
                    SomenteDigitos(NFSe.Servico.CodigoMunicipio), "Código do Município");
}

// The provider goes through GeraCnpj, whereas the taker and the intermediary use GeraCpfCnpj. No
// test for empty data is made, so the group is created each time.
TElementoXml TNFSeW_ABRASFv1::GeraPrestador() {
  const TIdentificacao& I = NFSe.Prestador.IdentificacaoPrestador;
  TElementoXml Prestador = CriaNo("Prestador");
  Prestador.Adiciona(GeraCnpj(I.CpfCnpj));
  Prestador.Adiciona(AdicionaNo(tcxTexto, "#35", "InscricaoMunicipal", 1, 15, 0,
                                I.InscricaoMunicipal, "Inscrição Municipal"));
  return Prestador;
}

TElementoXml TNFSeW_ABRASFv1::GeraTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  // Any one of these five fields is enough for the group. A taker known only by
  // InscricaoMunicipal, or only by a district and postal code, is left out.
  if (T.IdentificacaoTomador.CpfCnpj.empty() && T.RazaoSocial.empty() &&
      T.Endereco.Endereco.empty() && T.Contato.Telefone.empty() && T.Contato.Email.empty())
    return {};
  TElementoXml Tomador = CriaNo("Tomador");
  Tomador.Adiciona(GeraIdentificacaoTomador());
  Tomador.Adiciona(AdicionaNo(tcxTexto, "#38", "RazaoSocial", 1, 115, 0, T.RazaoSocial,
                              "Razão Social ou Nome"));
  Tomador.Adiciona(GeraEnderecoTomador());
  Tomador.Adiciona(GeraContatoTomador());
  return Tomador;
}

TElementoXml TNFSeW_ABRASFv1::GeraIdentificacaoTomador() {
  const TIdentificacao& I = NFSe.Tomador.IdentificacaoTomador;
  // A taker with UF "EX" gets no identification even if CpfCnpj is filled, though GeraTomador
  // still adds the name and address. InscricaoEstadual alone does not create the group, and with
  // only InscricaoMunicipal the CPF or CNPJ element is skipped.
  if (NFSe.Tomador.Endereco.UF == "EX" || (I.CpfCnpj.empty() && I.InscricaoMunicipal.empty()))
    return {};
  TElementoXml Grupo = CriaNo("IdentificacaoTomador");
  if (!I.CpfCnpj.empty()) Grupo.Adiciona(GeraCpfCnpj(I.CpfCnpj));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#37", "InscricaoMunicipal", 1, 15,
                            NrOcorrInscricaoMunicipalTomador, I.InscricaoMunicipal,
                            "Inscrição Municipal"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#38", "InscricaoEstadual", 1, 20,
                            NrOcorrInscricaoEstadualTomador, I.InscricaoEstadual,
                            "Inscrição Estadual"));
  return Grupo;
}

TElementoXml TNFSeW_ABRASFv1::GeraEnderecoTomador() {
  const TEndereco& E = NFSe.Tomador.Endereco;
  if (E.Endereco.empty() && E.Numero.empty() && E.Bairro.empty() && E.CodigoMunicipio.empty() &&
      E.UF.empty() && E.CEP.empty())
    return {};
  TElementoXml Grupo = CriaNo("Endereco");
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#39", "Endereco", 1, 125, 0, E.Endereco, "Logradouro"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#40", "Numero", 1, 10, 0, E.Numero, "Número"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#41", "Complemento", 1, 60, NrOcorrComplementoTomador,
                            E.Complemento, "Complemento (Endereço)"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#42", "Bairro", 1, 60, 0, E.Bairro, "Bairro"));
  std::vector<TElementoXml> Municipio;
  // The number of these elements varies, hence the list; they have to stand between Bairro and
  // Cep.
  GeraCodigoMunicipioTomador(Municipio);
  for (const TElementoXml& No : Municipio) Grupo.Adiciona(No);
  Grupo.Adiciona(
      AdicionaNo(tcxTexto, "#45", "Cep", 8, 8, 0, SomenteDigitos(E.CEP), "CEP"));
  return Grupo;
}

void TNFSeW_ABRASFv1::GeraCodigoMunicipioTomador(std::vector<TElementoXml>& Nos) {
  const TEndereco& E = NFSe.Tomador.Endereco;
  const std::string Cidade = SomenteDigitos(E.CodigoMunicipio);
  Nos.clear();
  Nos.push_back(
      AdicionaNo(tcxTexto, "#43", "CodigoMunicipio", 7, 7, 0, Cidade, "Código do Município"));
  Nos.push_back(AdicionaNo(tcxTexto, "#44", "Uf", 2, 2, 0, E.UF, "Sigla da UF"));
  // The country follows when the municipality is 9999999, the code for a place abroad, or when the
  // setting is 1. With 3550308 and the setting 0 the list has two nodes; with 9999999 it has
  // three. The comparison uses the digits only, so "999999-9" counts too.
  if (Cidade == "9999999" || NrOcorrCodigoPaisTomador == 1)
    Nos.push_back(AdicionaNo(tcxInteiro, "#45", "CodigoPais", 4, 4, NrOcorrCodigoPaisTomador,
                             E.CodigoPais, "Código do País"));
}

TElementoXml TNFSeW_ABRASFv1::GeraContatoTomador() {
  const TContato& C = NFSe.Tomador.Contato;
  if (C.Telefone.empty() && C.Email.empty()) return {};
  TElementoXml Grupo = CriaNo("Contato");
  // Eleven digits hold the area code and a nine-digit number: "(11) 99999-0000" becomes
  // 11999990000.
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#46", "Telefone", 1, 11, NrOcorrTelefoneTomador,
                            SomenteDigitos(C.Telefone), "Telefone"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#47", "Email", 1, 80, NrOcorrEmailTomador, C.Email,
                            "Endereço de Email"));
  return Grupo;
}

TElementoXml TNFSeW_ABRASFv1::GeraIntermediarioServico() {
  const TDadosIntermediario& I = NFSe.Intermediario;
  // Either the name or the document is enough to create the group. The name stands before the
  // document here, the reverse of the order in GeraTomador.
  if (I.RazaoSocial.empty() && I.Identificacao.CpfCnpj.empty()) return {};
  TElementoXml Grupo = CriaNo("IntermediarioServico");
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#48", "RazaoSocial", 1, 115, 1, I.RazaoSocial,
                            "Razão Social ou Nome"));
  Grupo.Adiciona(GeraCpfCnpj(I.Identificacao.CpfCnpj));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#50", "InscricaoMunicipal", 1, 15, 0,
                            I.Identificacao.InscricaoMunicipal, "Inscrição Municipal"));
  return Grupo;
}

TElementoXml TNFSeW_ABRASFv1::GeraConstrucaoCivil() {
  const TDadosConstrucaoCivil& C = NFSe.ConstrucaoCivil;
  // The code of the work decides; an Art without it is not written.
  if (C.CodigoObra.empty()) return {};
  TElementoXml Grupo = CriaNo("ConstrucaoCivil");
  Grupo.Adiciona(
      AdicionaNo(tcxTexto, "#51", "CodigoObra", 1, 15, 1, C.CodigoObra, "Código da Obra"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#52", "Art", 1, 15, 1, C.Art, "Arte"));
  return Grupo;
}

TElementoXml TNFSeW_ABRASFv1::GeraCondicaoPagamento() { return {}; }

// GeraCondicaoPagamento does not call this operation, so a layout with instalments overrides both
// and joins them itself.
void TNFSeW_ABRASFv1::GeraParcelas(std::vector<TElementoXml>& Nos) { Nos.clear(); }

}  // namespace NFSe
