/*
 * Writes a note as a flat nfd document and reads back both that RPS form and the NFS-e data set
 * returned by the service. The writer adds the fields in a fixed order through No and nests
 * installments and services in tbfatura and tbservico. The reader picks the form from the raw text
 * and fills the same TNFSe. For a returned note it also cuts the issuer out of the letterhead
 * lines and computes the totals, which depend on the items having been read first.
 */
#include <charconv>
#include <exception>
#include <string>
#include <variant>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/SmarAPD/SmarAPD.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using ST = TnfseSituacaoTributaria;

// A "yyyy-mm-dd" date (of a longer moment too); 0 when empty or unreadable.
TDateTime DataIso(TElementoXml Pai, const char* Nome) {
  // Only the first ten characters count, so "2024-05-10T08:30:00" is read as "2024-05-10" and the
  // time is dropped.
  const std::string Conteudo = TextoDoFilho(Pai, Nome).substr(0, 10);
  if (Conteudo.empty()) return 0;
  try {
    return std::get<TDataHoraCampoXml>(LeConteudoTipado(Nome, Conteudo, tcxData)).Valor;
  } catch (const std::exception&) {
    return 0;
  }
}

// The characters De to Ate of the text (1-based, both included), trimmed;
// empty for a copy of zero or negative length.
std::string Trecho(const std::string& Texto, long De, long Ate) {
  // Both ends are pulled into the text before the copy, so callers can pass positions worked out
  // from a separator that was not found. Posicao gives 0 then, and an end of 0 - 1 yields an empty
  // string.
  if (De < 1) De = 1;
  const long Tamanho = static_cast<long>(Utf8::Tamanho(Texto));
  if (Ate > Tamanho) Ate = Tamanho;
  if (Ate < De) return {};
  return Utf8::Apara(Utf8::Copia(Texto, static_cast<size_t>(De - 1), static_cast<size_t>(Ate - De + 1)));
}

// The 1-based position of the first Procurado in the text, in characters; 0
// when it is not there.
long Posicao(const std::string& Texto, const std::string& Procurado) {
  const size_t Byte = Texto.find(Procurado);
  if (Byte == std::string::npos) return 0;
  // The search is by bytes, but the result counts characters, as Trecho expects. In "São, 1" the
  // comma is at byte offset 4 because "ã" takes two bytes; three characters precede it, so the
  // result is 4.
  return static_cast<long>(Utf8::Tamanho(std::string_view(Texto).substr(0, Byte))) + 1;
}

}  // namespace

// Writer.

bool TNFSeW_SmarAPD::NotaTemNumero() const {
  // The whole trimmed text must be a number: " 15 " passes, while "", "0", "-3", "12a" and a value
  // too large for long long do not. GeraXml uses the answer to choose between the note number and
  // the RPS fields.
  const std::string Numero = Utf8::Apara(NFSe.Numero);
  long long Valor = 0;
  const auto [Fim, Erro] = std::from_chars(Numero.data(), Numero.data() + Numero.size(), Valor);
  return Erro == std::errc() && Fim == Numero.data() + Numero.size() && Valor > 0;
}

// Creates the field and appends it to Pai, or leaves it out when AdicionaNo returns no element.
// Ocorrencia is 1 for the fields the layout demands and 0 for the optional ones.
void TNFSeW_SmarAPD::No(TElementoXml Pai, TipoCampoXml Tipo, const char* ID, const char* Tag,
                        int Max, int Ocorrencia, const TValorCampoXml& Valor) {
  if (TElementoXml E = AdicionaNo(Tipo, ID, Tag, 1, Max, Ocorrencia, Valor)) Pai.Adiciona(E);
}

// Builds the whole nfd in Documento. The alerts and the document are renewed at the start, so a
// second call does not add to the first.
bool TNFSeW_SmarAPD::GeraXml() {
  ConfiguraParametros();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  // Amounts go out with a decimal comma: 1500.5 in a tcxDecimal2 field becomes "1500,50".
  Opcoes.DecimalChar = ',';
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  // A writer without a provider still works; it keeps its own line break option and writes nfd
  // without a namespace.
  const std::string NameSpace = Provider ? Provider->PegaConfigMsgDados().XmlRps.xmlns : "";
  TElementoXml Raiz = CriaNo("nfd", NameSpace);
  Documento.DefineRaiz(Raiz);
  const TNFSe& N = NFSe;
  const TDadosTomador& T = N.Tomador;
  const TValores& V = N.Servico.Valores;
  // The identifier joins the digits of the RPS number and the series: number "12" and series "A"
  // give "12A".
  NFSe.InfID.ID = SomenteDigitos(N.IdentificacaoRps.Numero) + N.IdentificacaoRps.Serie;

  const bool TemNumero = NotaTemNumero();
  const std::string CpfCnpj = SomenteDigitos(T.IdentificacaoTomador.CpfCnpj);
  // The municipality code is tested before the document, so "9999999" gives "O" whatever the CPF
  // or CNPJ. Otherwise 11 digits give "F", and any other length, an empty document included, gives
  // "J".
  const char* Pessoa = T.Endereco.CodigoMunicipio == "9999999" ? "O"
                       : CpfCnpj.size() == 11                  ? "F"
                                                               : "J";
  // A note without a valid number goes out with "0" here and is identified by the RPS fields near
  // the end.
  No(Raiz, tcxTexto, "#1", "numeronfd", 12, 1, TemNumero ? Utf8::Apara(N.Numero) : "0");
  No(Raiz, tcxTexto, "#2", "codseriedocumento", 12, 1, N.IdentificacaoRps.Serie);
  No(Raiz, tcxTexto, "#2", "codnaturezaoperacao", 12, 1,
     ConverteNaturezaOperacaoParaCodigo(N.NaturezaOperacao));
  No(Raiz, tcxTexto, "#2", "codigocidade", 1, 1, "3");
  No(Raiz, tcxTexto, "#2", "inscricaomunicipalemissor", 11, 1,
     N.Prestador.IdentificacaoPrestador.InscricaoMunicipal);
  No(Raiz, tcxDataBR, "#2", "dataemissao", 21, 1, TDataHoraCampoXml{N.DataEmissao});
  No(Raiz, tcxTexto, "#2", "razaotomador", 120, 1, T.RazaoSocial);
  No(Raiz, tcxTexto, "#2", "tppessoa", 1, 1, Pessoa);
  No(Raiz, tcxTexto, "#2", "nomefantasiatomador", 120, 1, T.NomeFantasia);
  No(Raiz, tcxTexto, "#2", "enderecotomador", 50, 1, T.Endereco.Endereco);
  No(Raiz, tcxTexto, "#2", "numeroendereco", 50, 1, T.Endereco.Numero);
  No(Raiz, tcxTexto, "#2", "cidadetomador", 50, 1, T.Endereco.xMunicipio);
  No(Raiz, tcxTexto, "#2", "estadotomador", 50, 1, T.Endereco.UF);
  No(Raiz, tcxTexto, "#2", "paistomador", 50, 1, T.Endereco.xPais);
  No(Raiz, tcxTexto, "#2", "fonetomador", 50, 1, T.Contato.Telefone);
  No(Raiz, tcxTexto, "#2", "ceptomador", 8, 1, SomenteDigitos(T.Endereco.CEP));
  No(Raiz, tcxTexto, "#2", "bairrotomador", 50, 1, T.Endereco.Bairro);
  No(Raiz, tcxTexto, "#2", "emailtomador", 50, 1, T.Contato.Email);
  No(Raiz, tcxTexto, "#2", "cpfcnpjtomador", 14, 1, CpfCnpj);
  No(Raiz, tcxTexto, "#2", "inscricaoestadualtomador", 14, 1,
     SomenteDigitos(T.IdentificacaoTomador.InscricaoEstadual));
  No(Raiz, tcxTexto, "#2", "inscricaomunicipaltomador", 14, 0,
     SomenteDigitos(T.IdentificacaoTomador.InscricaoMunicipal));
  No(Raiz, tcxTexto, "#2", "observacao", 50, 1, N.OutrasInformacoes);
  // tbfatura appears only when there are installments, whereas tbservico is added even with no
  // item in it.
  if (N.CondicaoPagamento.Parcelas.Count() > 0) Raiz.Adiciona(GeraTbFatura());
  Raiz.Adiciona(GeraTbServico());
  const TDadosTransportadora& Tr = N.Transportadora;
  No(Raiz, tcxTexto, "#2", "razaotransportadora", 255, 0, Tr.xNomeTrans);
  No(Raiz, tcxTexto, "#2", "cpfcnpjtransportadora", 20, 0, SomenteDigitos(Tr.xCpfCnpjTrans));
  No(Raiz, tcxTexto, "#2", "enderecotransportadora", 255, 0, Tr.xEndTrans);
  // Freight type and both weights are constants and take nothing from the note.
  No(Raiz, tcxTexto, "#2", "tipofrete", 1, 1, "2");
  No(Raiz, tcxTexto, "#2", "pesoliquido", 1, 1, "0");
  No(Raiz, tcxTexto, "#2", "pesobruto", 1, 1, "0");
  No(Raiz, tcxDecimal2, "#2", "pis", 15, 1, V.ValorPis);
  No(Raiz, tcxDecimal2, "#2", "cofins", 15, 1, V.ValorCofins);
  No(Raiz, tcxDecimal2, "#2", "csll", 15, 1, V.ValorCsll);
  No(Raiz, tcxDecimal2, "#2", "irrf", 15, 1, V.ValorIr);
  No(Raiz, tcxDecimal2, "#2", "inss", 15, 1, V.ValorInss);
  No(Raiz, tcxTexto, "#2", "descdeducoesconstrucao", 500, 0, V.JustificativaDeducao);
  No(Raiz, tcxDecimal2, "#2", "totaldeducoesconstrucao", 15, 0, V.ValorDeducoes);
  No(Raiz, tcxTexto, "#1", "tributadonomunicipio", 5, 1,
     N.TipoTributacaoRPS == TTipoTributacaoRPS::ttTribnoMun ? "true" : "false");
  // The counterpart of the "0" in numeronfd: the RPS number, series and date are written only
  // while the note has no number of its own.
  if (!TemNumero) {
    No(Raiz, tcxTexto, "#2", "numerort", 2, 1, N.IdentificacaoRps.Numero);
    No(Raiz, tcxTexto, "#2", "codigoseriert", 2, 1, N.IdentificacaoRps.Serie);
    No(Raiz, tcxDataBR, "#2", "dataemissaort", 21, 1, TDataHoraCampoXml{N.DataEmissaoRps});
  }
  // A date of 0 means that no period was set, and the field is then left out. March 2024 is
  // written as "032024".
  if (N.Competencia != 0)
    No(Raiz, tcxTexto, "#2", "fatorgerador", 21, 1, FormatDateTime("mmyyyy", N.Competencia));
  return true;
}

TElementoXml TNFSeW_SmarAPD::GeraTbFatura() {
  TElementoXml TbFatura = CriaNo("tbfatura");
  GeraFaturas(TbFatura);
  return TbFatura;
}

// Writes one fatura for each installment, in the order of the collection.
void TNFSeW_SmarAPD::GeraFaturas(TElementoXml TbFatura) {
  const TParcelasCollection& Parcelas = NFSe.CondicaoPagamento.Parcelas;
  for (size_t I = 0; I < Parcelas.Count(); ++I) {
    const TParcelasCollectionItem& Parcela = Parcelas.PegaItem(I);
    TElementoXml Fatura = CriaNo("fatura");
    No(Fatura, tcxTexto, "#55", "numfatura", 12, 1, Parcela.Parcela);
    No(Fatura, tcxDataBR, "#56", "vencimentofatura", 12, 1,
       TDataHoraCampoXml{Parcela.DataVencimento});
    No(Fatura, tcxDecimal2, "#57", "valorfatura", 12, 1, Parcela.Valor);
    TbFatura.Adiciona(Fatura);
  }
  // The limit is checked after the loop, so installments beyond the tenth are already in the
  // document when ConfereMaximoOcorrencias gets the count.
  ConfereMaximoOcorrencias("#54", "fatura", Parcelas.Count(), 10);
}

TElementoXml TNFSeW_SmarAPD::GeraTbServico() {
  TElementoXml TbServico = CriaNo("tbservico");
  GeraServicos(TbServico);
  return TbServico;
}

void TNFSeW_SmarAPD::GeraServicos(TElementoXml TbServico) {
  // The withholding belongs to the note, not to the item, so it is worked out once and repeated in
  // each servico. The operation nature no400 comes first and gives "i" whatever IssRetido says;
  // normal and substitution give "false", the remaining values "true".
  const ST Retido = NFSe.Servico.Valores.IssRetido;
  const char* ImpostoRetido = NFSe.NaturezaOperacao == TnfseNaturezaOperacao::no400 ? "i"
                              : Retido == ST::stNormal || Retido == ST::stSubstituicao
                                  ? "false"
                                  : "true";
  const TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  for (size_t I = 0; I < Itens.Count(); ++I) {
    const TItemServicoCollectionItem& Item = Itens.PegaItem(I);
    TElementoXml Servico = CriaNo("servico");
    No(Servico, tcxDecimal2, "#55", "quantidade", 15, 1, Item.Quantidade);
    No(Servico, tcxTexto, "#56", "descricao", 255, 1, Item.Descricao);
    No(Servico, tcxTexto, "#57", "codatividade", 20, 1, Item.CodServ);
    // The unit price keeps four decimals, while quantity and rate are rounded to two.
    No(Servico, tcxDecimal4, "#57", "valorunitario", 15, 1, Item.ValorUnitario);
    No(Servico, tcxDecimal2, "#57", "aliquota", 15, 1, Item.Aliquota);
    No(Servico, tcxTexto, "#57", "impostoretido", 5, 1, ImpostoRetido);
    TbServico.Adiciona(Servico);
  }
  ConfereMaximoOcorrencias("#54", "servico", Itens.Count(), 10);
}

// Reader.

bool TNFSeR_SmarAPD::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  // The choice rests on the raw text and not on the name of the root, and letter case counts.
  // tpXML is set before the reading starts.
  if (Arquivo.find("nfdok") != std::string::npos) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    return LeXmlNfse(Raiz);
  }
  tpXML = TTipoXmlNFSe::txmlRPS;
  return LeXmlRps(Raiz);
}

// Reads the fields under the names that GeraXml gives them, directly below the root, with the two
// nested tables handled by LeTbFatura and LeTbServico.
bool TNFSeR_SmarAPD::LeXmlRps(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  N.IdentificacaoRps.Serie = TextoDoFilho(Raiz, "codseriedocumento");
  N.IdentificacaoRps.Numero = TextoDoFilho(Raiz, "numerort");
  N.DataEmissaoRps = DataDoFilho(Raiz, "dataemissaort");
  N.Competencia = DataDoFilho(Raiz, "fatorgerador");
  bool Ok = false;
  N.NaturezaOperacao =
      ConverteCodigoParaNaturezaOperacao(Ok, TextoDoFilho(Raiz, "codnaturezaoperacao"));
  N.Prestador.IdentificacaoPrestador.InscricaoMunicipal =
      TextoDoFilho(Raiz, "inscricaomunicipalemissor");
  N.DataEmissao = DataDoFilho(Raiz, "dataemissao");

  TDadosTomador& T = N.Tomador;
  T.RazaoSocial = TextoDoFilho(Raiz, "razaotomador");
  T.NomeFantasia = TextoDoFilho(Raiz, "nomefantasiatomador");
  T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(Raiz, "cpfcnpjtomador");
  T.IdentificacaoTomador.InscricaoEstadual = TextoDoFilho(Raiz, "inscricaoestadualtomador");
  T.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(Raiz, "inscricaomunicipaltomador");
  // Only "O" can be turned back into a municipality code. "F" and "J" say nothing about the place,
  // so the code becomes "0" and the city is known just by its name.
  T.Endereco.CodigoMunicipio = TextoDoFilho(Raiz, "tppessoa") == "O" ? "9999999" : "0";
  T.Endereco.Endereco = TextoDoFilho(Raiz, "enderecotomador");
  T.Endereco.Numero = TextoDoFilho(Raiz, "numeroendereco");
  T.Endereco.xMunicipio = TextoDoFilho(Raiz, "cidadetomador");
  T.Endereco.UF = TextoDoFilho(Raiz, "estadotomador");
  T.Endereco.xPais = TextoDoFilho(Raiz, "paistomador");
  T.Endereco.CEP = TextoDoFilho(Raiz, "ceptomador");
  T.Endereco.Bairro = TextoDoFilho(Raiz, "bairrotomador");
  T.Contato.Telefone = TextoDoFilho(Raiz, "fonetomador");
  T.Contato.Email = TextoDoFilho(Raiz, "emailtomador");
  N.OutrasInformacoes = RestauraQuebras(TextoDoFilho(Raiz, "observacao"));
  LeTbFatura(Raiz);
  LeTbServico(Raiz);

  TDadosTransportadora& Tr = N.Transportadora;
  Tr.xNomeTrans = TextoDoFilho(Raiz, "razaotransportadora");
  Tr.xCpfCnpjTrans = TextoDoFilho(Raiz, "cpfcnpjtransportadora");
  Tr.xEndTrans = TextoDoFilho(Raiz, "enderecotransportadora");
  TValores& V = N.Servico.Valores;
  V.ValorPis = DecimalDoFilho(Raiz, "pis");
  V.ValorCofins = DecimalDoFilho(Raiz, "cofins");
  V.ValorCsll = DecimalDoFilho(Raiz, "csll");
  V.ValorIr = DecimalDoFilho(Raiz, "irrf");
  V.ValorInss = DecimalDoFilho(Raiz, "inss");
  V.JustificativaDeducao = TextoDoFilho(Raiz, "descdeducoesconstrucao");
  V.ValorDeducoes = DecimalDoFilho(Raiz, "totaldeducoesconstrucao");
  return true;
}

void TNFSeR_SmarAPD::LeTbFatura(TElementoXml Raiz) {
  if (const TElementoXml TbFatura = Raiz.FilhoLocal("tbfatura")) LeFaturas(TbFatura);
}

void TNFSeR_SmarAPD::LeFaturas(TElementoXml TbFatura) {
  TParcelasCollection& Parcelas = NFSe.CondicaoPagamento.Parcelas;
  // Emptied first, so that reading into a note that already has installments does not double them.
  Parcelas.Clear();
  for (const TElementoXml& Fatura : TbFatura.Filhos("fatura")) {
    TParcelasCollectionItem& Parcela = Parcelas.AdicionaItem();
    Parcela.Parcela = TextoDoFilho(Fatura, "numfatura");
    Parcela.DataVencimento = DataDoFilho(Fatura, "vencimentofatura");
    Parcela.Valor = DecimalDoFilho(Fatura, "valorfatura");
  }
}

void TNFSeR_SmarAPD::LeTbServico(TElementoXml Raiz) {
  if (const TElementoXml TbServico = Raiz.FilhoLocal("tbservico")) LeServicos(TbServico);
}

void TNFSeR_SmarAPD::LeServicos(TElementoXml TbServico) {
  TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  Itens.Clear();
  for (const TElementoXml& Servico : TbServico.Filhos("servico")) {
    TItemServicoCollectionItem& Item = Itens.AdicionaItem();
    Item.Quantidade = DecimalDoFilho(Servico, "quantidade");
    Item.Descricao = RestauraQuebras(TextoDoFilho(Servico, "descricao"));
    Item.CodServ = TextoDoFilho(Servico, "codatividade");
    Item.ValorUnitario = DecimalDoFilho(Servico, "valorunitario");
    Item.Aliquota = DecimalDoFilho(Servico, "aliquota");
    // The writer repeats one flag in all items, so each item sets the same field of the note.
    // Anything but "true", "i" included, is read as normal.
    NFSe.Servico.Valores.IssRetido =
        TextoDoFilho(Servico, "impostoretido") == "true" ? ST::stRetencao : ST::stNormal;
    // The RPS has no total per item, so it is computed: quantity 3 at 50 gives 150.
    Item.ValorTotal = Item.Quantidade * Item.ValorUnitario;
  }
}

// Fills the note from NOTA_FISCAL, then the issuer from the letterhead, the items and finally the
// totals. Fields without a source in the data set are cleared, so that a reused note does not keep
// old values.
bool TNFSeR_SmarAPD::LeXmlNfse(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  N.SituacaoNfse = TStatusNFSe::snNormal;
  TElementoXml Nota = Raiz.FilhoLocal("nfdok");
  if (Nota) Nota = Nota.FilhoLocal("NewDataSet");
  if (Nota) Nota = Nota.FilhoLocal("NOTA_FISCAL");
  // Without the data set the note is only marked as normal, and the reading still reports true.
  if (!Nota) return true;

  N.Numero = TextoDoFilho(Nota, "NumeroNota");
  N.CodigoVerificacao = TextoDoFilho(Nota, "ChaveValidacao");
  // The data set gives one date, used for the RPS, the issue, the receipt and the period alike.
  // DataIso leaves them all at 0 when it cannot be read.
  N.DataEmissaoRps = DataIso(Nota, "DataEmissao");
  N.Competencia = N.DataEmissao = N.dhRecebimento = N.DataEmissaoRps;
  bool Ok = false;
  N.NaturezaOperacao =
      ConverteCodigoParaNaturezaOperacao(Ok, TextoDoFilho(Nota, "NaturezaOperacao"));
  N.OutrasInformacoes = RestauraQuebras(TextoDoFilho(Nota, "Observacao"));
  N.MotivoCancelamento.clear();
  N.Intermediario.Identificacao.CpfCnpj.clear();
  // Only the exact text "Cancelada" marks a cancellation. Its moment is filled with the issue
  // date, so it does not tell when the note was cancelled.
  if (TextoDoFilho(Nota, "SituacaoNf") == "Cancelada") {
    N.SituacaoNfse = TStatusNFSe::snCancelado;
    N.NfseCancelamento.DataHora = N.DataEmissao;
  }
  N.IdentificacaoRps.Numero = TextoDoFilho(Nota, "NumeroRps");
  N.IdentificacaoRps.Tipo = TTipoRps::trRPS;
  N.InfID.ID = SomenteDigitos(N.Numero);
  LeTimbre(Nota);

  TDadosTomador& T = N.Tomador;
  T.RazaoSocial = TextoDoFilho(Nota, "ClienteNomeRazaoSocial");
  T.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(Nota, "ClienteInscricaoMunicipal");
  T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(Nota, "ClienteCNPJCPF");
  T.Endereco.TipoLogradouro.clear();
  T.Endereco.Endereco = TextoDoFilho(Nota, "ClienteEndereco");
  T.Endereco.Numero = TextoDoFilho(Nota, "ClienteNumeroLogradouro");
  T.Endereco.Complemento.clear();
  T.Endereco.TipoBairro.clear();
  T.Endereco.Bairro = TextoDoFilho(Nota, "ClienteBairro");
  T.Endereco.CodigoMunicipio = "0";
  T.Endereco.xMunicipio = TextoDoFilho(Nota, "ClienteCidade");
  T.Endereco.UF = TextoDoFilho(Nota, "ClienteUF");
  T.Endereco.CEP = TextoDoFilho(Nota, "ClienteCEP");
  T.Contato.Email = TextoDoFilho(Nota, "ClienteEmail");
  T.Contato.Telefone = TextoDoFilho(Nota, "ClienteFone");

  TDadosServico& S = N.Servico;
  TValores& V = S.Valores;
  S.CodigoCnae = TextoDoFilho(Nota, "CodigoAtividade");
  S.CodigoMunicipio.clear();
  // The note's own rate, read with three decimals, stays only when there are no items; LeItens
  // replaces it with the rate of each item.
  V.Aliquota = DecimalDoFilho(Nota, "Aliquota", tcxDecimal3);
  if (TextoDoFilho(Nota, "ImpostoRetido") == "true") {
    V.IssRetido = ST::stRetencao;
    V.ValorIssRetido = DecimalDoFilho(Nota, "ISSQNCliente");
  } else {
    V.IssRetido = ST::stNormal;
  }
  V.ValorPis = DecimalDoFilho(Nota, "Pis");
  V.ValorCofins = DecimalDoFilho(Nota, "Cofins");
  V.ValorInss = DecimalDoFilho(Nota, "Inss");
  V.ValorIr = DecimalDoFilho(Nota, "Irrf");
  V.ValorCsll = DecimalDoFilho(Nota, "Csll");
  V.AliquotaPis = V.AliquotaCofins = V.AliquotaInss = V.AliquotaIr = V.AliquotaCsll = 0;
  S.Discriminacao.clear();
  S.CodigoTributacaoMunicipio = S.CodigoCnae;
  // Must come before the totals below, since it fills ValorServicos and the rate they are computed
  // from.
  LeItens(Nota);

  // The rate is a percentage: services of 1000 at 3 give an ISS of 30.
  V.ValorIss = V.ValorServicos * V.Aliquota / 100;
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  // Deductions, discounts, withheld ISS and the five federal withholdings all come off the
  // services. With 1000 of services, 30 of withheld ISS and 50 of federal withholdings, the net
  // value is 920.
  V.ValorLiquidoNfse = V.ValorServicos - (V.ValorDeducoes + V.DescontoCondicionado +
                                          V.DescontoIncondicionado + V.ValorIssRetido +
                                          V.RetencoesFederais);
  V.BaseCalculo = V.ValorLiquidoNfse;
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  MontaLinkNFSe();
  return true;
}

// Rebuilds the issuer from four printed lines by cutting them at commas, hyphens and a label, so
// it relies on their punctuation.
void TNFSeR_SmarAPD::LeTimbre(TElementoXml Nota) {
  TDadosPrestador& P = NFSe.Prestador;
  P.RazaoSocial = TextoDoFilho(Nota, "TimbreContribuinteLinha1");

  const std::string Linha2 = TextoDoFilho(Nota, "TimbreContribuinteLinha2");
  // The first comma and the first hyphen count. In "Rua A, 10 - Centro" they are at 6 and 11,
  // which gives street "Rua A", number "10" and district "Centro".
  const long Virgula = Posicao(Linha2, ","), Hifen = Posicao(Linha2, "-");
  const long Fim2 = static_cast<long>(Utf8::Tamanho(Linha2));
  P.Endereco.Endereco = Trecho(Linha2, 1, Virgula - 1);
  P.Endereco.Numero = Trecho(Linha2, Virgula + 1, Hifen - 1);
  P.Endereco.Bairro = Trecho(Linha2, Hifen + 1, Fim2);
  P.Endereco.Complemento.clear();

  std::string Linha3 = TextoDoFilho(Nota, "TimbreContribuinteLinha3");
  // Drops everything up to the first hyphen; the next one then parts city and state. "12345 -
  // Campinas - SP" is cut to "Campinas - SP" and gives "Campinas" and "SP". A line without a
  // hyphen is kept whole here, since 0 + 1 starts at its first character.
  Linha3 = Trecho(Linha3, Posicao(Linha3, "-") + 1, static_cast<long>(Utf8::Tamanho(Linha3)));
  const long Hifen3 = Posicao(Linha3, "-");
  P.Endereco.xMunicipio = Trecho(Linha3, 1, Hifen3 - 1);
  P.Endereco.UF = Trecho(Linha3, Hifen3 + 1, static_cast<long>(Utf8::Tamanho(Linha3)));

  P.Contato.Email.clear();
  P.Contato.Telefone = TextoDoFilho(Nota, "TelefoneTomador");

  const std::string Linha4 = TextoDoFilho(Nota, "TimbreContribuinteLinha4");
  const long Documento = Posicao(Linha4, "CPF/CNPJ:");
  // The registration starts at the fixed position 22 and ends two characters before the label:
  // with the label at 31 it spans 22 to 29. Without the label the end is negative and the result
  // empty.
  P.IdentificacaoPrestador.InscricaoMunicipal = Trecho(Linha4, 22, 22 + (Documento - 23) - 1);
  // The 10 skips the nine characters of "CPF/CNPJ:" and one more. The test for 0 is needed because
  // Trecho would otherwise return the line from its tenth character as the document.
  P.IdentificacaoPrestador.CpfCnpj =
      Documento == 0 ? std::string()
                     : Trecho(Linha4, Documento + 10, static_cast<long>(Utf8::Tamanho(Linha4)));
}

// Replaces the items of the note and gathers from them its description, its rate and the sum of
// the services. The sum restarts at 0, so a second reading does not add to the first.
void TNFSeR_SmarAPD::LeItens(TElementoXml Nota) {
  TDadosServico& S = NFSe.Servico;
  S.ItemServico.Clear();
  S.Discriminacao.clear();
  S.Valores.ValorServicos = 0;
  for (const TElementoXml& Itens : Nota.Filhos("ITENS")) {
    TItemServicoCollectionItem& Item = S.ItemServico.AdicionaItem();
    Item.Quantidade = DecimalDoFilho(Itens, "Quantidade");
    Item.ItemListaServico = TextoDoFilho(Itens, "CodigoAtividade");
    Item.Descricao = RestauraQuebras(TextoDoFilho(Itens, "Servico"));
    Item.ValorUnitario = DecimalDoFilho(Itens, "ValorUnitario");
    Item.ValorTotal = DecimalDoFilho(Itens, "ValorTotal");
    Item.Aliquota = DecimalDoFilho(Itens, "Aliquota");
    Item.Tributavel = TnfseSimNao::snSim;
    // The separator goes only between descriptions: "A" and "B" become "A;B".
    if (!S.Discriminacao.empty()) S.Discriminacao += ";";
    S.Discriminacao += Item.Descricao;
    if (TextoDoFilho(Itens, "ImpostoRetido") == "true") {
      S.Valores.IssRetido = ST::stRetencao;
      // The withheld amount is read from the note, not from the item, because ISSQNCliente is one
      // figure for the whole note; it is therefore assigned and not summed.
      S.Valores.ValorIssRetido = DecimalDoFilho(Nota, "ISSQNCliente");
    } else {
      S.Valores.IssRetido = ST::stNormal;
    }
    // The note has a single rate, so the last item's remains and is the one LeXmlNfse uses for the
    // ISS.
    S.Valores.Aliquota = Item.Aliquota;
    S.Valores.ValorServicos += Item.ValorTotal;
    S.Discriminacao = RestauraQuebras(S.Discriminacao);
    LeItensDiscriminacao();
  }
}

}  // namespace NFSe
