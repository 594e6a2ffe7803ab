/*
 * Converts between the TNFSe model and SoftPlan's XML in both directions. GeraXml starts a fresh
 * document, picks the normal or the substitute layout by whether NfseSubstituida is filled, and
 * lets that layout append its elements to the root. LeXml looks at the text to decide between an
 * issued note and an RPS, then fills NFSe through the matching reader, with the taker and the
 * service lines read by shared methods. Element names are the contract between the two sides and
 * the service.
 */
#include <cstdint>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/SoftPlan/SoftPlan.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

// An empty or missing element reads as 0.
double Decimal(TElementoXml Pai, const char* Nome) {
  const std::string Conteudo = TextoDoFilho(Pai, Nome);
  if (Conteudo.empty()) return 0;
  return std::get<double>(LeConteudoTipado(Nome, Conteudo, tcxDecimal4));
}

int32_t Inteiro(TElementoXml Pai, const char* Nome) {
  return std::get<int32_t>(LeConteudoTipado(Nome, TextoDoFilho(Pai, Nome), tcxInteiro));
}

// Only the first ten characters are converted, so a timestamp such as "2024-03-05T10:20:30" reads
// as its date. An empty or missing element gives 0.
TDateTime Data(TElementoXml Pai, const char* Nome) {
  const std::string Conteudo = TextoDoFilho(Pai, Nome);
  if (Conteudo.empty()) return 0;
  return std::get<TDataHoraCampoXml>(LeConteudoTipado(Nome, Conteudo.substr(0, 10), tcxData))
      .Valor;
}

}  // namespace

// Writer.

void TNFSeW_SoftPlan::Texto(TElementoXml Pai, const std::string& Tag, int Min, int Max,
                            int Ocorrencias, const std::string& Valor) {
  Pai.Adiciona(AdicionaNo(tcxTexto, "", Tag, Min, Max, Ocorrencias, Valor));
}

// Returns a detached itensServico that the caller must attach. The element is created even when
// the note has no lines, and the lines keep the order of the collection.
TElementoXml TNFSeW_SoftPlan::GeraItens(bool SoDescricao) {
  TElementoXml Itens = CriaNo("itensServico");
  const TItemServicoCollection& Lista = NFSe.Servico.ItemServico;
  for (size_t I = 0; I < Lista.Count(); ++I) {
    const TItemServicoCollectionItem& L = Lista.PegaItem(I);
    TElementoXml Item = CriaNo("itemServico");
    // The full-only fields are split into two blocks around descricaoServico so that the elements
    // of an item stay in alphabetical order in both forms.
    if (!SoDescricao) {
      // The model holds a percentage and the layout wants a fraction: 5 is written as 0.05. Four
      // decimals are used so that 2.75 percent, or 0.0275, is not rounded.
      Item.Adiciona(AdicionaNo(tcxDecimal4, "", "aliquota", 1, 6, 1, L.Aliquota / 100));
      Item.Adiciona(AdicionaNo(tcxDecimal4, "", "baseCalculo", 1, 15, 1, L.BaseCalculo));
      Texto(Item, "cst", 1, 5, 1, L.CodigoItem);
    }
    Texto(Item, "descricaoServico", 0, 1500, 1, L.Descricao);
    if (!SoDescricao) {
      Texto(Item, "idCNAE", 0, 5, 1, L.CodCnae);
      Item.Adiciona(AdicionaNo(tcxDecimal2, "", "quantidade", 1, 8, 1, L.Quantidade));
      Item.Adiciona(AdicionaNo(tcxDecimal4, "", "valorTotal", 1, 15, 1, L.ValorTotal));
      Item.Adiciona(AdicionaNo(tcxDecimal4, "", "valorUnitario", 1, 15, 1, L.ValorUnitario));
    }
    Itens.Adiciona(Item);
  }
  return Itens;
}

// baseCalculoSubstituicao and valorISSQNSubstituicao are written only when
// filled, and their value is always 0: they are left out.
void TNFSeW_SoftPlan::GeraNormal(TElementoXml R) {
  const TNFSe& N = NFSe;
  const TDadosTomador& T = N.Tomador;
  const TValores& V = N.Servico.Valores;
  // The elements follow alphabetical order, with itensServico in its place among them. Put a new
  // element where its name falls to keep that order.
  Texto(R, "bairroTomador", 0, 60, 1, T.Endereco.Bairro);
  R.Adiciona(AdicionaNo(tcxDecimal2, "", "baseCalculo", 1, 15, 1, V.BaseCalculo));
  Texto(R, "cfps", 4, 4, 1, N.Servico.CFPS);
  Texto(R, "codigoMunicipioTomador", 7, 7, 1, T.Endereco.CodigoMunicipio);
  Texto(R, "codigoPostalTomador", 8, 8, 1, T.Endereco.CEP);
  Texto(R, "complementoEnderecoTomador", 1, 30, 0, T.Endereco.Complemento);
  Texto(R, "dadosAdicionais", 0, 600, 0, N.OutrasInformacoes);
  R.Adiciona(AdicionaNo(tcxData, "", "dataEmissao", 1, 10, 1, TDataHoraCampoXml{N.DataEmissao}));
  Texto(R, "emailTomador", 6, 500, 1, T.Contato.Email);
  // InfID.ID is the RPS number, copied there by GeraXml just before this method runs.
  Texto(R, "identificacao", 1, 10, 1, N.InfID.ID);
  // Only digits are sent: "12.345.678/0001-95" goes out as 12345678000195.
  Texto(R, "identificacaoTomador", 0, 20, 1, SomenteDigitos(T.IdentificacaoTomador.CpfCnpj));
  Texto(R, "inscricaoMunicipalTomador", 0, 30, 0, T.IdentificacaoTomador.InscricaoMunicipal);
  R.Adiciona(GeraItens(false));
  Texto(R, "logradouroTomador", 0, 60, 1, T.Endereco.Endereco);
  Texto(R, "nomeMunicipioTomador", 0, 60, 0, T.Endereco.xMunicipio);
  // This is the authorization key from the issuer's settings, the same kind of value the
  // cancellation sends as nuAedf.
  Texto(R, "numeroAEDF", 6, 7, 1, ChaveAutoriz);
  Texto(R, "numeroEnderecoTomador", 0, 9, 0, T.Endereco.Numero);
  R.Adiciona(AdicionaNo(tcxInteiro, "", "paisTomador", 0, 9, 0, T.Endereco.CodigoPais));
  Texto(R, "razaoSocialTomador", 0, 80, 1, T.RazaoSocial);
  Texto(R, "telefoneTomador", 0, 10, 0, SomenteDigitos(T.Contato.Telefone));
  Texto(R, "ufTomador", 2, 2, 0, T.Endereco.UF);
  R.Adiciona(AdicionaNo(tcxDecimal2, "", "valorISSQN", 1, 15, 1, V.ValorIss));
  R.Adiciona(AdicionaNo(tcxDecimal2, "", "valorTotalServicos", 1, 15, 1, V.ValorServicos));
}

// A reduced layout: it carries the taker's contact and address data and the item descriptions, but
// no amounts, dates, municipality or taker's document number. Elements keep the alphabetical order
// of the normal layout.
void TNFSeW_SoftPlan::GeraSubstituta(TElementoXml R) {
  const TNFSe& N = NFSe;
  const TDadosTomador& T = N.Tomador;
  Texto(R, "bairroTomador", 0, 60, 1, T.Endereco.Bairro);
  Texto(R, "codigoPostalTomador", 8, 8, 1, T.Endereco.CEP);
  Texto(R, "complementoEnderecoTomador", 1, 30, 0, T.Endereco.Complemento);
  Texto(R, "dadosAdicionais", 0, 600, 0, N.OutrasInformacoes);
  Texto(R, "emailTomador", 6, 500, 1, T.Contato.Email);
  Texto(R, "identificacao", 1, 10, 1, N.InfID.ID);
  Texto(R, "inscricaoMunicipalTomador", 0, 30, 0, T.IdentificacaoTomador.InscricaoMunicipal);
  R.Adiciona(GeraItens(true));
  Texto(R, "logradouroTomador", 0, 60, 1, T.Endereco.Endereco);
  Texto(R, "numeroAEDF", 6, 7, 1, ChaveAutoriz);
  Texto(R, "numeroEnderecoTomador", 0, 9, 0, T.Endereco.Numero);
  // Identifies the note being replaced. This value is also what made GeraXml choose this layout,
  // so it is not empty here.
  R.Adiciona(AdicionaNo(tcxInteiro, "", "nuNotaFiscal", 0, 9, 1, N.NfseSubstituida));
  Texto(R, "razaoSocialTomador", 0, 80, 1, T.RazaoSocial);
  Texto(R, "telefoneTomador", 0, 10, 0, SomenteDigitos(T.Contato.Telefone));
}

bool TNFSeW_SoftPlan::GeraXml() {
  // The options are set before any element is created, because the number formatting depends on
  // them. The decimal point is forced, whatever the locale uses.
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  Opcoes.DecimalChar = '.';
  // A writer can exist without a provider; the line break option then keeps its current value.
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  // Alerts and document are reset so that writing the same note again does not add to the results
  // of the previous run.
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  // This changes the note itself, not a copy: any earlier InfID.ID is replaced by the RPS number.
  NFSe.InfID.ID = NFSe.IdentificacaoRps.Numero;
  const bool Substituta = !NFSe.NfseSubstituida.empty();
  TElementoXml R =
      CriaNo(Substituta ? "xmlProcessamentoNfpseSubstituta" : "xmlProcessamentoNfpse");
  // R works as a handle to the element, so what the layout methods append to their by-value
  // parameter ends up in Documento.
  Documento.DefineRaiz(R);
  if (Substituta)
    GeraSubstituta(R);
  else
    GeraNormal(R);
  // The result does not reflect the content: problems found in field values have to be looked up
  // in ListaDeAlertas.
  return true;
}

// Reader.

bool TNFSeR_SoftPlan::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  // The search is case-sensitive and covers the whole text. The RPS root xmlProcessamentoNfpse
  // does not match, because "xml" is not directly followed by "Nfpse" there.
  const bool EhNota = Arquivo.find("xmlNfpse") != std::string::npos;
  tpXML = EhNota ? TTipoXmlNFSe::txmlNFSe : TTipoXmlNFSe::txmlRPS;
  if (EhNota)
    LeXmlNFSe(Raiz);
  else
    LeXmlRps(Raiz);
  // The tree is released only after reading is done; the elements handed to the readers must not
  // be kept beyond this point.
  Documento.reset();
  return true;
}

// Missing elements overwrite the model with empty text, so values from an earlier read do not
// survive. The country is left to the callers, because the note gives it as a numeric code and the
// RPS as text.
void TNFSeR_SoftPlan::LeTomador(TElementoXml Raiz) {
  TDadosTomador& T = NFSe.Tomador;
  T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(Raiz, "identificacaoTomador");
  T.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(Raiz, "inscricaoMunicipalTomador");
  T.RazaoSocial = TextoDoFilho(Raiz, "razaoSocialTomador");
  TEndereco& E = T.Endereco;
  E.Endereco = TextoDoFilho(Raiz, "logradouroTomador");
  E.Numero = TextoDoFilho(Raiz, "numeroEnderecoTomador");
  E.Complemento = TextoDoFilho(Raiz, "complementoEnderecoTomador");
  E.Bairro = TextoDoFilho(Raiz, "bairroTomador");
  E.CodigoMunicipio = TextoDoFilho(Raiz, "codigoMunicipioTomador");
  E.xMunicipio = TextoDoFilho(Raiz, "nomeMunicipioTomador");
  E.CEP = TextoDoFilho(Raiz, "codigoPostalTomador");
  E.UF = TextoDoFilho(Raiz, "ufTomador");
  T.Contato.Email = TextoDoFilho(Raiz, "emailTomador");
  T.Contato.Telefone = TextoDoFilho(Raiz, "telefoneTomador");
}

void TNFSeR_SoftPlan::LeItens(TElementoXml Raiz) {
  const TElementoXml Itens = Raiz.FilhoLocal("itensServico");
  // Without the element the existing lines stay untouched; with an empty one they are all removed.
  if (!Itens) return;
  TItemServicoCollection& Lista = NFSe.Servico.ItemServico;
  // Clearing first keeps a repeated read from doubling the lines: two items read twice still give
  // two.
  Lista.Clear();
  for (const TElementoXml& Item : Itens.Filhos("itemServico")) {
    TItemServicoCollectionItem& L = Lista.AdicionaItem();
    L.Aliquota = Decimal(Item, "aliquota");
    L.BaseCalculo = Decimal(Item, "baseCalculo");
    L.CodCnae = TextoDoFilho(Item, "codigoCNAE");
    L.CodigoItem = TextoDoFilho(Item, "cst");
    // Line breaks inside the description travel in encoded form and are turned back here, as is
    // done for dadosAdicionais.
    L.Descricao = RestauraQuebras(TextoDoFilho(Item, "descricaoServico"));
    L.Quantidade = Decimal(Item, "quantidade");
    L.ValorTotal = Decimal(Item, "valorTotal");
    L.ValorUnitario = Decimal(Item, "valorUnitario");
  }
}

void TNFSeR_SoftPlan::LeXmlNFSe(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  N.Numero = TextoDoFilho(Raiz, "numeroSerie");
  N.CodigoVerificacao = TextoDoFilho(Raiz, "codigoVerificacao");
  N.DataEmissao = Data(Raiz, "dataEmissao");
  // A note that was not cancelled has no such date and gets 0.
  N.NfseCancelamento.DataHora = Data(Raiz, "dataCancelamento");
  N.MotivoCancelamento = TextoDoFilho(Raiz, "motivoCancelamento");
  N.Servico.CFPS = TextoDoFilho(Raiz, "cfps");
  N.Situacao = Inteiro(Raiz, "statusNFPSe");
  TValores& V = N.Servico.Valores;
  V.BaseCalculo = Decimal(Raiz, "baseCalculo");
  V.ValorIss = Decimal(Raiz, "valorISSQN");
  V.ValorServicos = Decimal(Raiz, "valorTotalServicos");
  TDadosPrestador& P = N.Prestador;
  P.IdentificacaoPrestador.CpfCnpj = TextoDoFilho(Raiz, "cnpjPrestador");
  P.IdentificacaoPrestador.InscricaoMunicipal = TextoDoFilho(Raiz, "inscricaoMunicipalPrestador");
  P.RazaoSocial = TextoDoFilho(Raiz, "razaoSocialPrestador");
  P.Endereco.Endereco = TextoDoFilho(Raiz, "logradouroPrestador");
  P.Endereco.Bairro = TextoDoFilho(Raiz, "bairroPrestador");
  P.Endereco.xMunicipio = TextoDoFilho(Raiz, "nomeMunicipioPrestador");
  P.Endereco.CEP = TextoDoFilho(Raiz, "codigoPostalPrestador");
  P.Endereco.UF = TextoDoFilho(Raiz, "ufPrestador");
  P.Contato.Email = TextoDoFilho(Raiz, "emailPrestador");
  P.Contato.Telefone = TextoDoFilho(Raiz, "telefonePrestador");
  // In an issued note, identificacao is the RPS number and numeroSerie the note's own number;
  // swapping them would break the match with the RPS that was sent.
  N.IdentificacaoRps.Numero = TextoDoFilho(Raiz, "identificacao");
  LeTomador(Raiz);
  N.Tomador.Endereco.CodigoPais = Inteiro(Raiz, "paisTomador");
  // The flag is inverted: homologacao marks a test note, so exactly "true" gives snNao. Any other
  // content, or a missing element, counts as production.
  N.Producao =
      TextoDoFilho(Raiz, "homologacao") == "true" ? TnfseSimNao::snNao : TnfseSimNao::snSim;
  LeItens(Raiz);
  N.OutrasInformacoes = RestauraQuebras(TextoDoFilho(Raiz, "dadosAdicionais"));
  // Runs last, when the number, verification code and provider data are already in the model.
  MontaLinkNFSe();
}

// Reads back what the writer produced, so it looks for no verification code, cancellation or
// provider data. A substitute RPS has no amounts or date, and those fields then read as 0.
void TNFSeR_SoftPlan::LeXmlRps(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  TValores& V = N.Servico.Valores;
  V.BaseCalculo = Decimal(Raiz, "baseCalculo");
  N.Servico.CFPS = TextoDoFilho(Raiz, "cfps");
  N.OutrasInformacoes = RestauraQuebras(TextoDoFilho(Raiz, "dadosAdicionais"));
  N.DataEmissao = Data(Raiz, "dataEmissao");
  N.IdentificacaoRps.Numero = TextoDoFilho(Raiz, "identificacao");
  LeTomador(Raiz);
  N.Tomador.Endereco.xPais = TextoDoFilho(Raiz, "paisTomador");
  LeItens(Raiz);
  V.ValorIss = Decimal(Raiz, "valorISSQN");
  V.ValorServicos = Decimal(Raiz, "valorTotalServicos");
}

}  // namespace NFSe
