/*
 * Writes a note as the XML of IPM's own layout and reads that layout back into the note object.
 * GeraXml sets the options, creates the "nfse" root and appends one group after another, so the
 * call order is the element order. LeXml cuts off embedded HTML, parses the text and hands each
 * group found to its own method. The readers share the NFSe object and depend on order: items come
 * before totals, and the provider before the customer. Municipalities travel as TOM codes and are
 * kept as IBGE codes in the note.
 */
#include <cmath>
#include <exception>
#include <variant>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/IPM/IPM.h"
#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Municipios.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

// Occurrence values that Texto, Decimal and Data pass on to AdicionaNo. OcorrenciaTomador and
// OcorrenciaCodigoAtividade hold one of them, so a layout can switch tags without a change to the
// group methods.
constexpr int Sempre = 1, Opcional = 0, Nunca = -1;

// The TOM code of an IBGE code given as text (0 when it is not a number).
std::string Tom(const std::string& CodigoIbge) {
  return ConverteMunicipioIbgeParaTom(
      static_cast<int32_t>(TentaLeInteiroEstrito(Utf8::Apara(CodigoIbge)).value_or(0)));
}

// Without a provider no parameter is set, so the writer can also run on its own.
bool TemParametro(IVEZuNFSeXProvider* Provider, const char* Nome) {
  return Provider && Provider->PegaConfigGeral().Params.ExisteParametro(Nome);
}

// An empty text stays empty.
std::string CompletaZeros(const std::string& Texto, size_t Largura) {
  // Pads on the left and does not shorten: with a width of 4, "702" becomes "0702" and "10702"
  // stays as it is. The size test must come before the subtraction, which is unsigned and would
  // wrap round for a longer text.
  return Texto.empty() || Texto.size() >= Largura ? Texto : std::string(Largura - Texto.size(), '0') + Texto;
}

// Gives the time as a fraction of a day, 0.5 for noon. Removing the whole part drops any date the
// parser attached. An empty or unreadable time counts as midnight, so a bad hour does not lose the
// date it belongs to.
TDateTime LeHora(const std::string& Valor) {
  if (Valor.empty()) return 0;
  try {
    const TValorCampoXml V = LeConteudoTipado("", Valor, tcxHora);
    const auto* D = std::get_if<TDataHoraCampoXml>(&V);
    return D ? D->Valor - std::floor(D->Valor) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// The date of one child and the time of another.
TDateTime DataHora(TElementoXml No, const char* Data, const char* Hora) {
  const TDateTime Dia = DataDoFilho(No, Data);
  // A missing date gives 0 even when there is a time; otherwise the time alone would look like a
  // moment on day zero. With both, 18:00 adds 0.75 to the day.
  return Dia == 0 ? 0 : Dia + LeHora(TextoDoFilho(No, Hora));
}

}  // namespace

// Drops everything from the opening "codigo_html" tag onwards and closes "retorno" again, so
// "<retorno><nf>…</nf><codigo_html>…" ends as "<retorno><nf>…</nf></retorno>". This relies on the
// tag being a direct child of "retorno"; siblings that follow it are lost as well.
std::string CortaCodigoHtml(const std::string& Texto) {
  const size_t P = Texto.find(AberturaXml("", "codigo_html"));
  return P == std::string::npos ? Texto : Texto.substr(0, P) + FechamentoXml("", "retorno");
}

// Writer.

void TNFSeW_IPM::ConfiguraParametros() {
  // The inherited defaults come first so that the assignments below win.
  TNFSeWClass::ConfiguraParametros();
  GerarIdentificador = false;
  OcorrenciaTomador = Sempre;
  OcorrenciaCodigoAtividade = Nunca;
}

// Starts from the common IPM settings and turns the root's identifier attribute on. The activity
// code is written only when the "GerarTag" parameter names it; without a provider it stays off.
void TNFSeW_IPM101::ConfiguraParametros() {
  TNFSeW_IPM::ConfiguraParametros();
  GerarIdentificador = true;
  OcorrenciaCodigoAtividade =
      Provider && Provider->PegaConfigGeral().Params.ParametroContem("GerarTag", "codigo_atividade")
          ? Sempre
          : Nunca;
}

// AdicionaNo may return an empty element when the tag is to be left out, and then nothing is
// attached to the parent. Decimal and Data below follow the same pattern.
void TNFSeW_IPM::Texto(TElementoXml Pai, const char* ID, const char* Tag, int Min, int Max,
                       int Ocorrencias, const std::string& Valor, const std::string& Descricao) {
  if (TElementoXml E = AdicionaNo(tcxTexto, ID, Tag, Min, Max, Ocorrencias, Valor, Descricao))
    Pai.Adiciona(E);
}

void TNFSeW_IPM::Decimal(TElementoXml Pai, TipoCampoXml Tipo, const char* ID, const char* Tag,
                         int Ocorrencias, double Valor, const std::string& Descricao) {
  if (TElementoXml E = AdicionaNo(Tipo, ID, Tag, 1, 15, Ocorrencias, Valor, Descricao))
    Pai.Adiciona(E);
}

// The value is wrapped in TDataHoraCampoXml so that AdicionaNo receives a date and not a plain
// number.
void TNFSeW_IPM::Data(TElementoXml Pai, const char* Tag, int Min, int Ocorrencias,
                      TDateTime Valor, const std::string& Descricao) {
  if (TElementoXml E = AdicionaNo(tcxDataBR, "#1", Tag, Min, 10, Ocorrencias,
                                  TDataHoraCampoXml{Valor}, Descricao))
    Pai.Adiciona(E);
}

// The group is attached at once, before it has children, so it appears in the XML even if nothing
// is added to it. Callers that want no empty group must test before calling.
TElementoXml TNFSeW_IPM::Grupo(TElementoXml Pai, const char* Tag) {
  TElementoXml No = CriaNo(Tag);
  Pai.Adiciona(No);
  return No;
}

bool TNFSeW_IPM::GeraXml() {
  // Must run before any group is built, since the steps below read GerarIdentificador and the
  // occurrence settings.
  ConfiguraParametros();
  // Alerts left from an earlier run on the same writer would otherwise mix with the new ones.
  ListaDeAlertas.clear();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  // The layout uses a decimal comma, so 1234.5 with two places is written as 1234,50. It is set
  // before the first value is formatted.
  Opcoes.DecimalChar = ',';
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  NaoGerarGrupoRps = TemParametro(Provider, "NaoGerarGrupoRps");
  const TNFSe& N = NFSe;
  // This changes the note itself: its ID is replaced by the RPS number. N refers to the same
  // object.
  NFSe.InfID.ID = N.IdentificacaoRps.Numero;

  Documento = TArvoreXml();
  TElementoXml Raiz = CriaNo("nfse");
  if (GerarIdentificador)
    Raiz.DefineAtributo(Provider ? Provider->PegaConfigGeral().Identificador : "Id",
                        NFSe.InfID.ID);
  Documento.DefineRaiz(Raiz);

  const bool Layout1x = VersaoNFSe == TVersaoNFSe::ve100 || VersaoNFSe == TVersaoNFSe::ve101;
  // The test tag belongs to layouts 1.00 and 1.01 only, and there only when Ambiente is 1.
  if (Layout1x && Ambiente == 1) Texto(Raiz, "#3", "nfse_teste", 1, 1, Sempre, "1");
  // RPS 15 of series 1 gives "nfse_15.1".
  if (!NaoGerarGrupoRps)
    Texto(Raiz, "#2", "identificador", 1, 80, Opcional,
          "nfse_" + N.IdentificacaoRps.Numero + "." + N.IdentificacaoRps.Serie);
  // The RPS group needs a number that reads as an integer of at least 1; an empty number, "0" or
  // "A12" leaves the group out.
  if (!NaoGerarGrupoRps &&
      TentaLeInteiroEstrito(Utf8::Apara(N.IdentificacaoRps.Numero)).value_or(0) >= 1)
    GeraRps(Raiz);
  GeraNf(Raiz);
  GeraPrestador(Raiz);
  GeraTomador(Raiz);
  GeraItens(Raiz);
  if (N.Genericos().Count() > 0) GeraGenericos(Raiz);
  // A cancelled note carries no payment data.
  if (N.SituacaoNfse == TStatusNFSe::snNormal) GeraFormaPagamento(Raiz);
  return true;
}

void TNFSeW_IPM::GeraRps(TElementoXml Raiz) {
  const TNFSe& N = NFSe;
  TElementoXml Rps = Grupo(Raiz, "rps");
  Texto(Rps, "#1", "nro_recibo_provisorio", 1, 12, Sempre, N.IdentificacaoRps.Numero,
        "Numero do RPS");
  Texto(Rps, "#1", "serie_recibo_provisorio", 1, 2, Sempre, N.IdentificacaoRps.Serie,
        "Serie do RPS");
  Data(Rps, "data_emissao_recibo_provisorio", 1, Sempre, N.DataEmissaoRps, "Data de emissão");
  // An unset date gives an empty text here; formatting 0 would state a false time of 00:00:00.
  Texto(Rps, "#1", "hora_emissao_recibo_provisorio", 1, 8, Sempre,
        N.DataEmissaoRps == 0 ? std::string() : FormatDateTime("hh:nn:ss", N.DataEmissaoRps),
        "Hora de emissão");
}

void TNFSeW_IPM::GeraNf(TElementoXml Raiz) {
  const TNFSe& N = NFSe;
  const TValores& V = N.Servico.Valores;
  TElementoXml Nf = Grupo(Raiz, "nf");
  // Number and situation "C" identify an existing note to be cancelled; for other situations both
  // tags are left out.
  if (N.SituacaoNfse == TStatusNFSe::snCancelado) {
    Texto(Nf, "#1", "numero", 0, 9, Sempre, N.Numero);
    Texto(Nf, "#1", "situacao", 1, 1, Sempre, "C");
  }
  // The date of the taxable event is filled from Competencia, not from the emission date.
  Data(Nf, "data_fato_gerador", 1, Opcional, N.Competencia, "Data de emissão");
  Decimal(Nf, tcxDecimal2, "#1", "valor_total", Sempre, V.ValorServicos, "Valor do Serviço");
  Decimal(Nf, tcxDecimal2, "#1", "valor_desconto", Opcional, V.DescontoIncondicionado,
          "Valor do desconto");
  Decimal(Nf, tcxDecimal2, "#1", "valor_ir", Sempre, V.ValorIr);
  Decimal(Nf, tcxDecimal2, "#1", "valor_inss", Opcional, V.ValorInss);
  Decimal(Nf, tcxDecimal2, "#1", "valor_contribuicao_social", Opcional, V.ValorCsll);
  Decimal(Nf, tcxDecimal2, "#1", "valor_pis", Opcional, V.ValorPis, "Valor do PIS");
  Decimal(Nf, tcxDecimal2, "#1", "valor_cofins", Opcional, V.ValorCofins, "Valor do COFINS");
  Texto(Nf, "#1", "observacao", 1, 1000, Opcional, N.OutrasInformacoes, "Outras Informações");
}

void TNFSeW_IPM::GeraPrestador(TElementoXml Raiz) {
  const TDadosPrestador& P = NFSe.Prestador;
  TElementoXml Prestador = Grupo(Raiz, "prestador");
  Texto(Prestador, "#1", "cpfcnpj", 11, 14, Sempre,
        SomenteDigitos(P.IdentificacaoPrestador.CpfCnpj), "CNPJ(MF)");
  // The note keeps the IBGE code, and the layout wants the TOM one.
  Texto(Prestador, "#1", "cidade", 1, 9, Opcional, Tom(P.Endereco.CodigoMunicipio));
}

void TNFSeW_IPM::GeraTomador(TElementoXml Raiz) {
  const TDadosTomador& T = NFSe.Tomador;
  const TIdentificacao& Id = T.IdentificacaoTomador;
  const int O = OcorrenciaTomador;
  TElementoXml Tomador = Grupo(Raiz, "tomador");
  Texto(Tomador, "#1", "endereco_informado", 1, 1, Opcional,
        Utf8::Apara(T.Endereco.EnderecoInformado));
  // A foreign document takes precedence: when it is filled, the customer goes out as type "E" with
  // state and country, and neither CPF/CNPJ nor state registration is written.
  const std::string Estrangeiro = Utf8::Apara(Id.DocEstrangeiro);
  if (!Estrangeiro.empty()) {
    Texto(Tomador, "#1", "tipo", 1, 1, Sempre, "E");
    Texto(Tomador, "#1", "identificador", 1, 20, Sempre, Estrangeiro);
    Texto(Tomador, "#1", "estado", 1, 100, Sempre, T.Endereco.UF);
    Texto(Tomador, "#1", "pais", 1, 100, Sempre, T.Endereco.xPais);
  } else {
    const std::string Documento = SomenteDigitos(Id.CpfCnpj);
    // Both tests must hold for an individual. A note typed as tpPF but with 14 digits goes out as
    // "J", since 14 digits make a CNPJ. The comparison relies on the declared order of
    // TTipoPessoa.
    const bool Fisica = Id.Tipo <= TTipoPessoa::tpPF && Documento.size() < 14;
    Texto(Tomador, "#1", "tipo", 1, 1, Sempre, Fisica ? "F" : "J");
    Texto(Tomador, "#1", "cpfcnpj", 1, 14, O, Documento, "CNPJ(MF)");
    Texto(Tomador, "#1", "ie", 0, 16, O, SomenteDigitos(Id.InscricaoEstadual),
          "Inscrição Estadual");
  }
  Texto(Tomador, "#1", "nome_razao_social", 1, 100, O, T.RazaoSocial, "Razão Social ou Nome");
  Texto(Tomador, "#1", "sobrenome_nome_fantasia", 1, 100, O, T.NomeFantasia);
  Texto(Tomador, "#1", "logradouro", 1, 70, O, T.Endereco.Endereco, "Logradouro");
  Texto(Tomador, "#1", "email", 1, 100, O, T.Contato.Email);
  Texto(Tomador, "#1", "numero_residencia", 1, 8, Opcional, T.Endereco.Numero, "Número");
  Texto(Tomador, "#1", "complemento", 1, 50, O, T.Endereco.Complemento, "Complemento (Endereço)");
  // The empty texts here and at the end of the group are layout tags for which no value is taken
  // from the note; they follow the customer's occurrence setting like their neighbours.
  Texto(Tomador, "#1", "ponto_referencia", 1, 100, O, "");
  Texto(Tomador, "#1", "bairro", 1, 30, O, T.Endereco.Bairro, "Bairro");
  Texto(Tomador, "#1", "cidade", 1, 9, O, Tom(T.Endereco.CodigoMunicipio));
  Texto(Tomador, "#1", "cep", 1, 8, O, SomenteDigitos(T.Endereco.CEP));
  Texto(Tomador, "#1", "ddd_fone_comercial", 1, 3, O, T.Contato.DDD, "DDD");
  Texto(Tomador, "#1", "fone_comercial", 1, 9, O, T.Contato.Telefone);
  Texto(Tomador, "#1", "ddd_fone_residencial", 1, 3, O, "");
  Texto(Tomador, "#1", "fone_residencial", 1, 9, O, "");
  Texto(Tomador, "#1", "ddd_fax", 1, 3, O, "");
  Texto(Tomador, "#1", "fone_fax", 1, 9, O, "");
}

void TNFSeW_IPM::GeraItens(TElementoXml Raiz) {
  const TDadosServico& S = NFSe.Servico;
  TElementoXml Itens = Grupo(Raiz, "itens");
  for (size_t I = 0; I < S.ItemServico.Count(); ++I) {
    const TItemServicoCollectionItem& Item = S.ItemServico.PegaItem(I);
    TElementoXml Lista = Grupo(Itens, "lista");
    Texto(Lista, "#", "tributa_municipio_prestador", 1, 1, Sempre,
          Provider ? Provider->CodificaSimNao(Item.TributaMunicipioPrestador) : "");
    Texto(Lista, "#", "codigo_local_prestacao_servico", 1, 9, Sempre, Tom(Item.CodMunPrestacao));
    // The cast relies on TipoUnidade holding an ordinal of TUnidadeIpm. LeItens stores it through
    // the reverse cast, so the two must change together.
    Texto(Lista, "#", "unidade_codigo", 1, 9, Opcional,
          ConverteUnidadeIpmParaCodigo(static_cast<TUnidadeIpm>(Item.TipoUnidade)));
    Decimal(Lista, tcxDecimal2, "#", "unidade_quantidade", Opcional, Item.Quantidade);
    Decimal(Lista, tcxDecimal10, "#", "unidade_valor_unitario", Opcional, Item.ValorUnitario);
    Texto(Lista, "#", "codigo_item_lista_servico", 1, 9, Sempre,
          SomenteDigitos(Item.ItemListaServico));
    Texto(Lista, "#", "codigo_atividade", 1, 9, OcorrenciaCodigoAtividade,
          SomenteDigitos(Item.CodCnae));
    // An item without its own description takes the text of the whole service.
    Texto(Lista, "#", "descritivo", 1, 1000, Sempre,
          Item.Descricao.empty() ? S.Discriminacao : Item.Descricao);
    // A rate of 0 counts as not given and is replaced by the service's rate: an item at 0 in a
    // service at 2.5 is written with 2.5.
    Decimal(Lista, tcxDecimal4, "#", "aliquota_item_lista_servico", Sempre,
            Item.Aliquota == 0 ? S.Valores.Aliquota : Item.Aliquota);
    if (TElementoXml E = AdicionaNo(tcxInteiro, "#", "situacao_tributaria", 1, 4, Sempre,
                                    Item.SituacaoTributaria))
      Lista.Adiciona(E);
    Decimal(Lista, tcxDecimal2, "#", "valor_tributavel", Opcional, Item.ValorTotal);
    Decimal(Lista, tcxDecimal2, "#", "valor_deducao", Opcional, Item.ValorDeducoes);
    // With tax situation 3 the withheld tax is mandatory; in the other situations it is optional.
    Decimal(Lista, tcxDecimal2, "#", "valor_issrf", Item.SituacaoTributaria == 3 ? Sempre : Opcional,
            Item.ValorISSRetido, "Valor do Imposto sobre Serviço");
    Texto(Lista, "#", "cno", 1, 15, Opcional, Item.cno);
  }
  // The loop has already written the items by now; the limit of 10 is checked on the count and
  // does not cut the list.
  ConfereMaximoOcorrencias("#", "lista", S.ItemServico.Count(), 10);
}

void TNFSeW_IPM::GeraGenericos(TElementoXml Raiz) {
  const TGenericosCollection& Lista = NFSe.Genericos();
  TElementoXml Genericos = Grupo(Raiz, "genericos");
  for (size_t I = 0; I < Lista.Count(); ++I) {
    const TGenericosCollectionItem& G = Lista.PegaItem(I);
    TElementoXml Linha = Grupo(Genericos, "linha");
    Texto(Linha, "#", "titulo", 1, 50, Opcional, G.Titulo, "Título do campo livre");
    Texto(Linha, "#", "descricao", 1, 200, Opcional, G.Descricao, "Conteúdo do campo livre.");
  }
  ConfereMaximoOcorrencias("#", "linha", Lista.Count(), 10);
}

void TNFSeW_IPM::GeraFormaPagamento(TElementoXml Raiz) {
  const TCondicaoPagamento& C = NFSe.CondicaoPagamento;
  TElementoXml Forma = Grupo(Raiz, "forma_pagamento");
  Texto(Forma, "#1", "tipo_pagamento", 1, 1, Sempre,
        Provider ? Provider->CodificaCondicaoPagamento(C.Condicao) : "");
  // Below one instalment only the payment type is written. Above that, QtdParcela merely opens the
  // group: the loop follows the Parcelas collection, so a count of 3 with two entries writes two.
  if (C.QtdParcela < 1) return;
  TElementoXml Parcelas = Grupo(Forma, "parcelas");
  for (size_t I = 0; I < C.Parcelas.Count(); ++I) {
    const TParcelasCollectionItem& P = C.Parcelas.PegaItem(I);
    TElementoXml Parcela = Grupo(Parcelas, "parcela");
    Texto(Parcela, "#", "numero", 1, 2, Sempre, P.Parcela);
    Decimal(Parcela, tcxDecimal2, "#", "valor", Sempre, P.Valor);
    if (TElementoXml E = AdicionaNo(tcxDataBR, "#", "data_vencimento", 10, 10, Sempre,
                                    TDataHoraCampoXml{P.DataVencimento}))
      Parcela.Adiciona(E);
  }
  ConfereMaximoOcorrencias("#", "parcela", C.Parcelas.Count(), 10);
}

// Reader.

bool TNFSeR_IPM::LeXml() {
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  if (Arquivo.empty()) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  // The cut has to happen before parsing, because embedded HTML need not be well-formed XML.
  Arquivo = CortaCodigoHtml(Arquivo);
  // A plain text search: "nfse" inside a longer name such as "numero_nfse" also counts.
  tpXML = Arquivo.find("nfse") != std::string::npos ? TTipoXmlNFSe::txmlNFSe
                                                     : TTipoXmlNFSe::txmlRPS;
  const TElementoXml Raiz = AbreDocumento();
  // The groups may sit in an "nfse" child of the root or in the root itself, as in the XML that
  // GeraXml writes.
  TElementoXml No = Raiz.FilhoLocal("nfse");
  if (!No) No = Raiz;
  if (const TElementoXml G = No.FilhoLocal("rps")) LeRps(G);
  // Items must be read before "nf": LeNf uses the withheld ISS summed there and replaces the INSS
  // sum with the note's own value.
  if (const TElementoXml G = No.FilhoLocal("itens")) LeItens(G);
  if (const TElementoXml G = No.FilhoLocal("nf")) LeNf(G);
  // The provider must be read before the customer, whose person type depends on the provider's
  // municipality.
  if (const TElementoXml G = No.FilhoLocal("prestador")) LePrestador(G);
  if (const TElementoXml G = No.FilhoLocal("tomador")) LeTomador(G);
  if (const TElementoXml G = No.FilhoLocal("forma_pagamento")) LeFormaPagamento(G);
  // Releases the parsed tree, so the element handles above must not be used from here on.
  Documento.reset();
  return true;
}

// Turns a TOM code into the IBGE one and looks up the name and state. Nome is overwritten, while
// UF is filled only if it is still empty. A code that cannot be converted gives an empty result
// instead of an exception, so one unknown city does not stop the reading of the note. The
// parameter Tom hides the helper of the same name.
std::string TNFSeR_IPM::Municipio(const std::string& Tom, std::string& Nome,
                                  std::string& UF) const {
  if (Tom.empty()) return {};
  std::string Ibge;
  try {
    Ibge = ConverteCodigoParaMunicipioIbge(Tom);
  } catch (const std::exception&) {
    return {};
  }
  const int32_t Codigo = static_cast<int32_t>(TentaLeInteiroEstrito(Ibge).value_or(0));
  if (Codigo > 0) {
    std::string Estado;
    LeUFNomeMunicipio(Codigo, Estado, Nome);
    if (UF.empty()) UF = Estado;
  }
  return Ibge;
}

void TNFSeR_IPM::LeRps(TElementoXml No) {
  // Both dates start from the RPS. LeNf may later replace DataEmissao with the note's own date,
  // while DataEmissaoRps stays.
  NFSe.DataEmissao = NFSe.DataEmissaoRps =
      DataHora(No, "data_emissao_recibo_provisorio", "hora_emissao_recibo_provisorio");
  NFSe.IdentificacaoRps.Numero = TextoDoFilho(No, "nro_recibo_provisorio");
  NFSe.IdentificacaoRps.Serie = TextoDoFilho(No, "serie_recibo_provisorio");
}

void TNFSeR_IPM::LeItens(TElementoXml No) {
  TValores& V = NFSe.Servico.Valores;
  // These four totals are accumulated in the loop, so they must start from zero.
  V.BaseCalculo = V.ValorIss = V.ValorIssRetido = V.ValorInss = 0;
  std::vector<TElementoXml> Itens = No.Filhos("lista");
  // Replies may name the entries "item" instead of "lista"; the second name is tried only when the
  // first finds nothing.
  if (Itens.empty()) Itens = No.Filhos("item");
  for (const TElementoXml& E : Itens) {
    TItemServicoCollectionItem& Item = NFSe.Servico.ItemServico.AdicionaItem();
    bool Ok = false;
    if (Provider)
      Item.TributaMunicipioPrestador =
          Provider->DecodificaSimNao(Ok, TextoDoFilho(E, "tributa_municipio_prestador"));
    // Needed as output arguments of Municipio; the item keeps only the code.
    std::string Nome, UF;
    Item.CodMunPrestacao = Municipio(TextoDoFilho(E, "codigo_local_prestacao_servico"), Nome, UF);
    // Restores lost leading zeros before the description is looked up, so that "702" is searched
    // as "0702".
    Item.ItemListaServico = CompletaZeros(TextoDoFilho(E, "codigo_item_lista_servico"), 4);
    Item.xItemListaServico = DescricaoItemServico(Item.ItemListaServico);
    Item.TipoUnidade = static_cast<TUnidade>(
        ConverteCodigoParaUnidadeIpm(Ok, TextoDoFilho(E, "unidade_codigo")));
    Item.CodCnae = CompletaZeros(TextoDoFilho(E, "codigo_atividade"), 9);
    Item.Quantidade = DecimalDoFilho(E, "unidade_quantidade", tcxDecimal3);
    Item.ValorUnitario = DecimalDoFilho(E, "unidade_valor_unitario");
    Item.Descricao = RestauraQuebras(TextoDoFilho(E, "descritivo"));
    Item.Aliquota = DecimalDoFilho(E, "aliquota_item_lista_servico");
    Item.SituacaoTributaria = static_cast<int32_t>(
        TentaLeInteiroEstrito(TextoDoFilho(E, "situacao_tributaria")).value_or(0));
    Item.ValorTotal = Item.BaseCalculo = DecimalDoFilho(E, "valor_tributavel");
    Item.ValorDeducoes = DecimalDoFilho(E, "valor_deducao");
    Item.ValorISSRetido = DecimalDoFilho(E, "valor_issrf");
    // The tax is worked out, not read: a base of 1000 at a rate of 2 gives 20.
    Item.ValorISS = Item.BaseCalculo * Item.Aliquota / 100;
    Item.ValorInss = DecimalDoFilho(E, "valor_inss");
    Item.cno = TextoDoFilho(E, "cno");
    V.BaseCalculo += Item.BaseCalculo;
    V.ValorIss += Item.ValorISS;
    V.ValorIssRetido += Item.ValorISSRetido;
    V.ValorInss += Item.ValorInss;
  }
}

void TNFSeR_IPM::LeNf(TElementoXml No) {
  TNFSe& N = NFSe;
  N.Numero = TextoDoFilho(No, "numero");
  N.CodigoVerificacao = TextoDoFilho(No, "codigo_autenticidade");
  // The verification code comes under either of two names; the second is used when the first is
  // empty.
  if (N.CodigoVerificacao.empty())
    N.CodigoVerificacao = TextoDoFilho(No, "cod_verificador_autenticidade");
  N.Link = SemEntidadeEComercial(TextoDoFilho(No, "link_nfse"));
  // Without "numero" the other set of names is read, and then the series and emission date come
  // from the note too. When "numero" is present, the date taken from the RPS stands.
  if (N.Numero.empty()) {
    N.Numero = TextoDoFilho(No, "numero_nfse");
    N.SeriePrestacao = TextoDoFilho(No, "serie_nfse");
    N.DataEmissao = DataHora(No, "data_nfse", "hora_nfse");
  }
  // "C" is the mark GeraNf writes for a cancelled note. Otherwise the situation comes from its own
  // code tag, and the Ok flag of the conversion is not checked.
  if (TextoDoFilho(No, "situacao") == "C") {
    N.SituacaoNfse = TStatusNFSe::snCancelado;
  } else {
    bool Ok = false;
    N.SituacaoNfse = ConverteCodigoParaSituacaoNFSe(Ok, TextoDoFilho(No, "situacao_codigo_nfse"));
  }
  N.OutrasInformacoes = RestauraQuebras(TextoDoFilho(No, "observacao"));
  TValores& V = N.Servico.Valores;
  V.ValorServicos = DecimalDoFilho(No, "valor_total");
  V.ValorIr = DecimalDoFilho(No, "valor_ir");
  V.ValorInss = DecimalDoFilho(No, "valor_inss");
  V.ValorCsll = DecimalDoFilho(No, "valor_contribuicao_social");
  V.ValorPis = DecimalDoFilho(No, "valor_pis");
  V.ValorCofins = DecimalDoFilho(No, "valor_cofins");
  V.DescontoIncondicionado = DecimalDoFilho(No, "valor_desconto");
  // With PIS 6.50, COFINS 30, IR 15, CSLL 10 and no INSS, the federal withholdings come to 61.50.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  // Continuing with services of 1000, an unconditional discount of 50 and 20 of withheld ISS from
  // LeItens, the net value is 1000 - (61.50 + 50 + 20) = 868.50. The deductions and the
  // conditional discount are not read here and count with the value the note already holds.
  V.ValorLiquidoNfse = V.ValorServicos - (V.RetencoesFederais + V.ValorDeducoes +
                                          V.DescontoCondicionado + V.DescontoIncondicionado +
                                          V.ValorIssRetido);
  // The total leaves withholdings out and subtracts discounts only: 950 in the same example.
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

void TNFSeR_IPM::LePrestador(TElementoXml No) {
  TDadosPrestador& P = NFSe.Prestador;
  // A CNPJ that arrived with 13 digits gets its leading zero back; an empty one stays empty.
  P.IdentificacaoPrestador.CpfCnpj = CompletaZeros(SomenteDigitos(TextoDoFilho(No, "cpfcnpj")), 14);
  P.Endereco.CodigoMunicipio = Municipio(TextoDoFilho(No, "cidade"), P.Endereco.xMunicipio,
                                         P.Endereco.UF);
}

void TNFSeR_IPM::LeTomador(TElementoXml No) {
  TDadosTomador& T = NFSe.Tomador;
  T.RazaoSocial = TextoDoFilho(No, "nome_razao_social");
  T.NomeFantasia = TextoDoFilho(No, "sobrenome_nome_fantasia");
  TEndereco& E = T.Endereco;
  E.Endereco = TextoDoFilho(No, "logradouro");
  E.Numero = TextoDoFilho(No, "numero_residencia");
  E.Complemento = TextoDoFilho(No, "complemento");
  E.Bairro = TextoDoFilho(No, "bairro");
  // Must be set before the person type is decided below, which compares it with the provider's
  // code.
  E.CodigoMunicipio = Municipio(TextoDoFilho(No, "cidade"), E.xMunicipio, E.UF);
  E.CEP = TextoDoFilho(No, "cep");
  TIdentificacao& Id = T.IdentificacaoTomador;
  const std::string Documento = SomenteDigitos(TextoDoFilho(No, "cpfcnpj"));
  const std::string Tipo = TextoDoFilho(No, "tipo");
  // Companies come as "J" or "2". Any other value, an empty one included, is read as an
  // individual, with the document padded to 11 digits instead of 14.
  if (Tipo == "J" || Tipo == "2") {
    Id.CpfCnpj = CompletaZeros(Documento, 14);
    Id.Tipo = E.CodigoMunicipio == NFSe.Prestador.Endereco.CodigoMunicipio
                  ? TTipoPessoa::tpPJdoMunicipio
                  : TTipoPessoa::tpPJforaMunicipio;
  } else {
    Id.CpfCnpj = CompletaZeros(Documento, 11);
    Id.Tipo = TTipoPessoa::tpPF;
  }
  Id.InscricaoEstadual = TextoDoFilho(No, "ie");
  // Area code and number are joined without a separator: "48" and "33334444" give "4833334444".
  T.Contato.Telefone = TextoDoFilho(No, "ddd_fone_comercial") + TextoDoFilho(No, "fone_comercial");
  T.Contato.Email = TextoDoFilho(No, "email");
}

void TNFSeR_IPM::LeFormaPagamento(TElementoXml No) {
  bool Ok = false;
  // The provider owns the code table for payment conditions; without one the note's condition
  // stays as it was.
  if (Provider)
    NFSe.CondicaoPagamento.Condicao =
        Provider->DecodificaCondicaoPagamento(Ok, TextoDoFilho(No, "tipo_pagamento"));
}

}  // namespace NFSe
