/*
 * Turns a note into the provider's rps XML and reads rps or NFS-e XML back into a note. The writer
 * starts at GeraXml, which builds the root and hangs on it the client, service and withholding
 * groups returned by the Gera methods. The reader starts at LeXml, which picks the path by the
 * root's name; both paths meet in LeRps, because a returned nfse element carries the RPS fields
 * beside its own identification. Both sides work on the shared NFSe object, and the reader's order
 * matters: services and withholdings must be in place before the net and total amounts are worked
 * out.
 */
#include <string>
#include <utility>
#include <variant>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/Equiplano/Equiplano.h"
#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

// Passed as the identifier of every element built here, so it cannot tell one field from another;
// the tag and the description do that.
const char* const IdElemento = "#1";

// The text as a whole number; 0 when it is not one.
int ComoInteiro(const std::string& Texto) {
  // The limit of 9 digits keeps std::stoi from overflowing: 999999999 still fits a 32-bit int.
  // Comparing with the digits-only text rejects signs, spaces and points, so "1.5" gives 0 rather
  // than 1 or 15.
  if (Texto.empty() || Texto.size() > 9 || SomenteDigitos(Texto) != Texto) return 0;
  return std::stoi(Texto);
}

// Zero-filled on the left to two characters; a longer text keeps its first two.
std::string DoisCaracteres(const std::string& Texto) {
  // "7" becomes "07" and an empty text "00", so an item 1 with sub-item 7 is read back as "01.07",
  // and a service without either code as "00.00".
  if (Texto.size() >= 2) return Texto.substr(0, 2);
  return std::string(2 - Texto.size(), '0') + Texto;
}

}  // namespace

// Writer.

std::pair<int, int> TNFSeW_Equiplano::SeparaCodigoServico(const std::string& Codigo) {
  // Going through a number drops the leading zeros, so the length tells how many digits belong to
  // the item: "01.07" becomes "107", split as "1" and "07", while "1401" has four digits and
  // splits as "14" and "01". N has at least one character, "0" for an empty code, so the second
  // substr starts at most at the end and cannot throw; it then yields an empty text, which reads
  // as 0.
  const std::string N = std::to_string(ComoInteiro(SomenteDigitos(Codigo)));
  const size_t Item = N.size() < 4 ? 1 : 2;
  return {ComoInteiro(N.substr(0, Item)), ComoInteiro(N.substr(Item, 2))};
}

// AdicionaNo may return no element, in which case nothing is attached to Pai. The order of the
// calls is the order of the elements in the message, so a new field has to be placed with care.
void TNFSeW_Equiplano::Texto(TElementoXml Pai, const char* Tag, int Min, int Max, int Ocorrencias,
                             const std::string& Valor, const std::string& Descricao) {
  if (TElementoXml E =
          AdicionaNo(tcxTexto, IdElemento, Tag, Min, Max, Ocorrencias, Valor, Descricao))
    Pai.Adiciona(E);
}

// The minimum size and the occurrence are fixed at 1, so leaving out a zero amount is up to the
// caller, as GeraXml does for vlDesconto by testing it first.
void TNFSeW_Equiplano::Decimal(TElementoXml Pai, const char* Tag, int Max, double Valor) {
  if (TElementoXml E = AdicionaNo(tcxDecimal2, IdElemento, Tag, 1, Max, 1, Valor)) Pai.Adiciona(E);
}

void TNFSeW_Equiplano::Inteiro(TElementoXml Pai, const char* Tag, int Max, int Valor) {
  if (Valor == 0) {
    Texto(Pai, Tag, 1, Max, 1, "");
    return;
  }
  if (TElementoXml E = AdicionaNo(tcxInteiro, IdElemento, Tag, 1, Max, 1, Valor)) Pai.Adiciona(E);
}

TElementoXml TNFSeW_Equiplano::GeraDocumento() {
  const TIdentificacao& Id = NFSe.Tomador.IdentificacaoTomador;
  const std::string Digitos = SomenteDigitos(Id.CpfCnpj);
  TElementoXml No = CriaNo("documento");
  Texto(No, "nrDocumento", 1, 14, 1, Digitos);
  // A foreign document wins over the digit count, and one made only of blanks does not count as
  // filled. Otherwise 14 digits give "2" and any other length, 11 for instance, gives "1". The
  // count is taken after punctuation is stripped, so a formatted number is classified like a bare
  // one.
  Texto(No, "tpDocumento", 1, 1, 1,
        !Utf8::Apara(Id.DocEstrangeiro).empty() ? "3"
        : Digitos.size() == 14                  ? "2"
                                                : "1");
  Texto(No, "dsDocumentoEstrangeiro", 0, 20, 1, Id.DocEstrangeiro);
  return No;
}

TElementoXml TNFSeW_Equiplano::GeraTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  TElementoXml No = CriaNo("tomador");
  No.Adiciona(GeraDocumento());
  Texto(No, "nmTomador", 1, 80, 1, T.RazaoSocial);
  Texto(No, "dsEmail", 1, 80, 0, T.Contato.Email);
  Texto(No, "nrInscricaoEstadual", 1, 20, 0, T.IdentificacaoTomador.InscricaoEstadual);
  Texto(No, "nrInscricaoMunicipal", 1, 20, 0, T.IdentificacaoTomador.InscricaoMunicipal);
  Texto(No, "dsEndereco", 1, 40, 1, T.Endereco.Endereco);
  Texto(No, "nrEndereco", 0, 10, 1, T.Endereco.Numero);
  Texto(No, "dsComplemento", 0, 60, 1, T.Endereco.Complemento);
  Texto(No, "nmBairro", 0, 25, 1, T.Endereco.Bairro);
  Texto(No, "nrCidadeIbge", 0, 7, 1, T.Endereco.CodigoMunicipio);
  Texto(No, "nmUf", 0, 2, 1, T.Endereco.UF);
  Texto(No, "nmPais", 0, 40, 1, T.Endereco.xPais);
  Texto(No, "nrCep", 0, 15, 1, SomenteDigitos(T.Endereco.CEP));
  Texto(No, "nrTelefone", 0, 20, 1, T.Contato.Telefone);
  return No;
}

TElementoXml TNFSeW_Equiplano::GeraDeducao() {
  const TValores& V = NFSe.Servico.Valores;
  TElementoXml No = CriaNo("deducao");
  Decimal(No, "vlDeducao", 15, V.ValorDeducoes);
  Texto(No, "dsJustificativaDeducao", 1, 255, 1, V.JustificativaDeducao);
  return No;
}

TElementoXml TNFSeW_Equiplano::GeraServico(const std::string& Codigo, double Valor, double Aliquota,
                                           double Base, double Iss,
                                           const std::string& Discriminacao) {
  const auto [Item, SubItem] = SeparaCodigoServico(Codigo);
  TElementoXml No = CriaNo("servico");
  Inteiro(No, "nrServicoItem", 2, Item);
  Inteiro(No, "nrServicoSubItem", 2, SubItem);
  Decimal(No, "vlServico", 15, Valor);
  Decimal(No, "vlAliquota", 2, Aliquota);
  if (NFSe.Servico.Valores.ValorDeducoes > 0) No.Adiciona(GeraDeducao());
  Decimal(No, "vlBaseCalculo", 15, Base);
  Decimal(No, "vlIssServico", 15, Iss);
  Texto(No, "dsDiscriminacaoServico", 1, 1024, 1, Discriminacao);
  return No;
}

TElementoXml TNFSeW_Equiplano::GeraListaServicos() {
  const TDadosServico& S = NFSe.Servico;
  TElementoXml No = CriaNo("listaServicos");
  // With no item or a single one, the service comes from the note's totals and the item's own
  // values are not used. From two items on, each gives its own servico and the totals are left out
  // of the list.
  if (S.ItemServico.Count() < 2) {
    const TValores& V = S.Valores;
    No.Adiciona(GeraServico(S.ItemListaServico, V.ValorServicos, V.Aliquota, V.BaseCalculo,
                            V.ValorIss, S.Discriminacao));
    return No;
  }
  for (size_t I = 0; I < S.ItemServico.Count(); ++I) {
    const TItemServicoCollectionItem& Item = S.ItemServico.PegaItem(I);
    // An item without its own code takes the note's service code, so the item and sub-item numbers
    // are not lost.
    No.Adiciona(GeraServico(Item.CodServ.empty() ? S.ItemListaServico : Item.CodServ,
                            Item.ValorUnitario, Item.Aliquota, Item.BaseCalculo, Item.ValorISS,
                            Item.Descricao));
  }
  return No;
}

// The group is written for every note, even with no withholding. Its vlIss is the withheld ISS,
// not the ISS due on the services, which goes in vlIssServico.
TElementoXml TNFSeW_Equiplano::GeraRetencoes() {
  const TValores& V = NFSe.Servico.Valores;
  TElementoXml No = CriaNo("retencoes");
  Decimal(No, "vlCofins", 15, V.ValorCofins);
  Decimal(No, "vlCsll", 15, V.ValorCsll);
  Decimal(No, "vlInss", 15, V.ValorInss);
  Decimal(No, "vlIrrf", 15, V.ValorIr);
  Decimal(No, "vlPis", 15, V.ValorPis);
  Decimal(No, "vlIss", 15, V.ValorIssRetido);
  Decimal(No, "vlAliquotaCofins", 2, V.AliquotaCofins);
  Decimal(No, "vlAliquotaCsll", 2, V.AliquotaCsll);
  Decimal(No, "vlAliquotaInss", 2, V.AliquotaInss);
  Decimal(No, "vlAliquotaIrrf", 2, V.AliquotaIr);
  Decimal(No, "vlAliquotaPis", 2, V.AliquotaPis);
  return No;
}

bool TNFSeW_Equiplano::GeraXml() {
  ConfiguraParametros();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  Opcoes.DecimalChar = '.';
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  // Alerts and tree are renewed on each call, so generating twice with the same writer does not
  // mix in the results of the previous run.
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  // The digits of the number followed by the series: number 125 in series 1 gives "1251". This
  // changes the note itself, not just the XML.
  NFSe.InfID.ID = SomenteDigitos(NFSe.IdentificacaoRps.Numero) + NFSe.IdentificacaoRps.Serie;

  // Provider may be null: the rps then has no namespace and isIssRetido gets an empty value, but
  // the rest is still generated.
  const std::string Namespace =
      Provider ? Provider->PegaConfigMsgDados().XmlRps.xmlns : std::string();
  TElementoXml Raiz = CriaNo("rps", Namespace);
  Documento.DefineRaiz(Raiz);
  const TDadosServico& S = NFSe.Servico;
  const TValores& V = S.Valores;
  // Written as a 64-bit integer because up to 15 digits are allowed, more than an int can hold.
  if (TElementoXml E = AdicionaNo(tcxInteiro64, IdElemento, "nrRps", 1, 15, 1,
                                  SomenteDigitos(NFSe.IdentificacaoRps.Numero), "Numero do RPS"))
    Raiz.Adiciona(E);
  Texto(Raiz, "nrEmissorRps", 1, 1, 1, NFSe.IdentificacaoRps.Serie, "Serie do RPS");
  if (TElementoXml E = AdicionaNo(tcxDataHora, IdElemento, "dtEmissaoRps", 19, 19, 1,
                                  TDataHoraCampoXml{NFSe.DataEmissao}, "Data de emissão"))
    Raiz.Adiciona(E);
  Texto(Raiz, "stRps", 1, 1, 1, "1");
  Texto(Raiz, "tpTributacao", 1, 1, 1, ConverteNaturezaOperacaoParaCodigo(NFSe.NaturezaOperacao));
  Texto(Raiz, "nrCidadeIbgeServico", 0, 7, 0, S.CodigoMunicipio);
  Texto(Raiz, "isIssRetido", 1, 1, 1,
        Provider ? Provider->CodificaSituacaoTributaria(V.IssRetido) : std::string());
  // Both the document number and the name are needed; with either one empty the whole tomador
  // group is omitted.
  if (!NFSe.Tomador.IdentificacaoTomador.CpfCnpj.empty() && !NFSe.Tomador.RazaoSocial.empty())
    Raiz.Adiciona(GeraTomador());
  Raiz.Adiciona(GeraListaServicos());
  Decimal(Raiz, "vlTotalRps", 15, V.ValorServicos);
  Decimal(Raiz, "vlLiquidoRps", 15, V.ValorLiquidoNfse);
  Raiz.Adiciona(GeraRetencoes());
  if (V.DescontoIncondicionado > 0) Decimal(Raiz, "vlDesconto", 15, V.DescontoIncondicionado);
  return true;
}

// Reader.

TDateTime TNFSeR_Equiplano::DataHora(const TValorCampoXml& Valor) {
  // get_if gives null when the value holds another type, so a missing or unreadable date becomes 0
  // instead of an exception.
  const TDataHoraCampoXml* Data = std::get_if<TDataHoraCampoXml>(&Valor);
  return Data ? Data->Valor : 0;
}

bool TNFSeR_Equiplano::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  // The local name is compared, so a namespace prefix on the root does not change the choice.
  if (Raiz.NomeLocal() == "rps") {
    tpXML = TTipoXmlNFSe::txmlRPS;
    LeRps(Raiz);
  } else {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    LeNFSe(Raiz);
  }
  Documento.reset();
  return true;
}

void TNFSeR_Equiplano::LeNFSe(TElementoXml Raiz) {
  // Set before reading because LeCancelamento only ever changes it to cancelled; a note without
  // that group stays normal. When the nfse child is absent, no other field is read, yet the link
  // is still built.
  NFSe.SituacaoNfse = TStatusNFSe::snNormal;
  if (const TElementoXml Nfse = Raiz.FilhoLocal("nfse")) {
    NFSe.Numero = TextoDoFilho(Nfse, "nrNfse");
    NFSe.CodigoVerificacao = TextoDoFilho(Nfse, "cdAutenticacao");
    NFSe.DataEmissao = DataHora(LeConteudo(Nfse.FilhoLocal("dtEmissaoNfs"), tcxDataHora));
    LeRps(Nfse);
    LeCancelamento(Nfse);
  }
  MontaLinkNFSe();
}

void TNFSeR_Equiplano::LeCancelamento(TElementoXml No) {
  const TElementoXml Cancelamento = No.FilhoLocal("cancelamento");
  // The presence of the group alone marks the note as cancelled; without a date in it the
  // cancellation time is 0.
  if (!Cancelamento) return;
  NFSe.NfseCancelamento.DataHora =
      DataHora(LeConteudo(Cancelamento.FilhoLocal("dtCancelamento"), tcxDataHora));
  NFSe.MotivoCancelamento = TextoDoFilho(Cancelamento, "dsCancelamento");
  NFSe.SituacaoNfse = TStatusNFSe::snCancelado;
}

void TNFSeR_Equiplano::LeRps(TElementoXml No) {
  NFSe.IdentificacaoRps.Numero = TextoDoFilho(No, "nrRps");
  NFSe.IdentificacaoRps.Serie = TextoDoFilho(No, "nrEmissorRps");
  NFSe.DataEmissaoRps = DataHora(LeConteudo(No.FilhoLocal("dtEmissaoRps"), tcxDataHora));
  bool Ok = false;
  NFSe.NaturezaOperacao = ConverteCodigoParaNaturezaOperacao(Ok, TextoDoFilho(No, "tpTributacao"));
  TValores& V = NFSe.Servico.Valores;
  if (Provider)
    V.IssRetido = Provider->DecodificaSituacaoTributaria(Ok, TextoDoFilho(No, "isIssRetido"));
  // Provisional when a service list follows: LeServicos replaces it with the sum of the services.
  // It stands only when there is no listaServicos.
  V.ValorServicos = DecimalDoFilho(No, "vlTotalRps");
  V.ValorLiquidoNfse = DecimalDoFilho(No, "vlLiquidoRps");

  if (const TElementoXml Tomador = No.FilhoLocal("tomador")) {
    TDadosTomador& T = NFSe.Tomador;
    T.RazaoSocial = TextoDoFilho(Tomador, "nmTomador");
    T.Contato.Email = TextoDoFilho(Tomador, "dsEmail");
    T.Contato.Telefone = TextoDoFilho(Tomador, "nrTelefone");
    T.IdentificacaoTomador.InscricaoEstadual = TextoDoFilho(Tomador, "nrInscricaoEstadual");
    T.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(Tomador, "nrInscricaoMunicipal");
    TEndereco& E = T.Endereco;
    E.Endereco = TextoDoFilho(Tomador, "dsEndereco");
    E.Numero = TextoDoFilho(Tomador, "nrEndereco");
    E.Complemento = TextoDoFilho(Tomador, "dsComplemento");
    E.Bairro = TextoDoFilho(Tomador, "nmBairro");
    E.CodigoMunicipio = TextoDoFilho(Tomador, "nrCidadeIbge");
    E.UF = TextoDoFilho(Tomador, "nmUf");
    E.xPais = TextoDoFilho(Tomador, "nmPais");
    E.CEP = TextoDoFilho(Tomador, "nrCep");
    std::string UF, Nome;
    // The municipality's name is looked up from its code, with a non-numeric code passed as 0. The
    // state found only fills a gap: one given in the document is kept.
    LeUFNomeMunicipio(ComoInteiro(E.CodigoMunicipio), UF, Nome);
    E.xMunicipio = Nome;
    if (E.UF.empty()) E.UF = UF;
    // Hides the reader's member of the same name inside this block; here it is the client's
    // document group.
    if (const TElementoXml Documento = Tomador.FilhoLocal("documento")) {
      T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(Documento, "nrDocumento");
      T.IdentificacaoTomador.DocEstrangeiro = TextoDoFilho(Documento, "dsDocumentoEstrangeiro");
    }
  }
  LeServicos(No);
  LeRetencoes(No);
  V.DescontoIncondicionado = DecimalDoFilho(No, "vlDesconto");
  // A net amount of 0 is taken as not informed and is computed, which is why services,
  // withholdings and discount are read first. Services of 1000, federal withholdings of 50,
  // withheld ISS of 20 and an unconditional discount of 10 give 920, with the other terms at 0.
  // The note's total takes off the discounts only: 990.
  if (V.ValorLiquidoNfse == 0)
    V.ValorLiquidoNfse = V.ValorServicos - V.RetencoesFederais - V.OutrasRetencoes -
                         V.ValorIssRetido - V.DescontoIncondicionado - V.DescontoCondicionado;
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

// Appends the items read and then totals the whole collection, so it expects ItemServico to be
// empty on entry. Without a list it returns early and leaves the note's totals untouched.
void TNFSeR_Equiplano::LeServicos(TElementoXml No) {
  const TElementoXml Lista = No.FilhoLocal("listaServicos");
  if (!Lista) return;
  TDadosServico& S = NFSe.Servico;
  for (const TElementoXml& Servico : Lista.Filhos("servico")) {
    TItemServicoCollectionItem& Item = S.ItemServico.AdicionaItem();
    // No quantity is read from the document, so each service counts as one unit and its total
    // equals vlServico.
    Item.Quantidade = 1;
    Item.ItemListaServico = DoisCaracteres(TextoDoFilho(Servico, "nrServicoItem")) + "." +
                            DoisCaracteres(TextoDoFilho(Servico, "nrServicoSubItem"));
    Item.ValorUnitario = DecimalDoFilho(Servico, "vlServico");
    Item.Aliquota = DecimalDoFilho(Servico, "vlAliquota");
    if (const TElementoXml Deducao = Servico.FilhoLocal("deducao")) {
      Item.ValorDeducoes = DecimalDoFilho(Deducao, "vlDeducao");
      Item.JustificativaDeducao = TextoDoFilho(Deducao, "dsJustificativaDeducao");
    }
    Item.BaseCalculo = DecimalDoFilho(Servico, "vlBaseCalculo");
    Item.ValorISS = DecimalDoFilho(Servico, "vlIssServico");
    Item.Descricao = RestauraQuebras(TextoDoFilho(Servico, "dsDiscriminacaoServico"));
    Item.ValorTotal = Item.Quantidade * Item.ValorUnitario;
  }
  TValores& V = S.Valores;
  // Cleared so that the sums below start from zero, dropping the value taken from vlTotalRps; a
  // list with no servico therefore leaves them at 0. The rate and the service code are not summed:
  // the note takes those of the first item.
  V.ValorServicos = V.Aliquota = V.BaseCalculo = V.ValorIss = 0;
  S.Discriminacao.clear();
  for (size_t I = 0; I < S.ItemServico.Count(); ++I) {
    const TItemServicoCollectionItem& Item = S.ItemServico.PegaItem(I);
    if (I == 0) {
      S.ItemListaServico = Item.ItemListaServico;
      V.Aliquota = Item.Aliquota;
    }
    V.ValorServicos += Item.ValorUnitario * Item.Quantidade;
    V.BaseCalculo += Item.BaseCalculo;
    V.ValorIss += Item.ValorISS;
    S.Discriminacao += Item.Descricao;
  }
  S.Discriminacao = RestauraQuebras(S.Discriminacao);
  LeItensDiscriminacao();
}

void TNFSeR_Equiplano::LeRetencoes(TElementoXml No) {
  TValores& V = NFSe.Servico.Valores;
  if (const TElementoXml R = No.FilhoLocal("retencoes")) {
    V.ValorCofins = DecimalDoFilho(R, "vlCofins");
    V.ValorCsll = DecimalDoFilho(R, "vlCsll");
    V.ValorInss = DecimalDoFilho(R, "vlInss");
    V.ValorIr = DecimalDoFilho(R, "vlIrrf");
    V.ValorPis = DecimalDoFilho(R, "vlPis");
    V.ValorIssRetido = DecimalDoFilho(R, "vlIss");
    V.AliquotaCofins = DecimalDoFilho(R, "vlAliquotaCofins");
    V.AliquotaCsll = DecimalDoFilho(R, "vlAliquotaCsll");
    V.AliquotaInss = DecimalDoFilho(R, "vlAliquotaInss");
    V.AliquotaIr = DecimalDoFilho(R, "vlAliquotaIrrf");
    V.AliquotaPis = DecimalDoFilho(R, "vlAliquotaPis");
  }
  // Stands outside the test so the sum is also set when the group is absent, from the values the
  // note already holds. PIS 6.50, COFINS 30, IR 15 and CSLL 10 give 61.50. The withheld ISS stays
  // out because LeRps subtracts it separately, and adding it here would deduct it twice.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
}

}  // namespace NFSe
