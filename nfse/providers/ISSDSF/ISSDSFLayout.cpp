/*
 * Turns a note held in memory into the layout's flat RPS element, and reads such an element, or an
 * issued note, back into memory. On writing, GeraXml hashes the signature text into the first
 * child, then appends the flat fields and lastly the deduction and item groups. On reading, LeXml
 * picks LeNFSe or LeRps, which share the helpers for the taker, the values and the two lists. The
 * lists supply the service and deduction totals, so LeNFSe computes its derived amounts only after
 * reading them. City codes are IBGE in the note and TOM in the XML.
 */
#include "nfse/providers/ISSDSF/ISSDSFLayout.h"

#include <cstdint>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Municipios.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/crypto/Resumo.h"

namespace NFSe {

namespace {

// The layout's deduction kinds by the value's ordinal; 0 writes none.
constexpr const char* TiposDeducao[] = {"", "Despesas com Materiais",
                                        "Despesas com Subempreitada", "Deducao de Valor",
                                        "Servicos de Veiculacao e Divulgacao"};
// Hyphenated spelling accepted on reading as entry 2 of the table above; the writer emits only the
// table's spelling.
constexpr const char* TipoSubempreitadaLido = "Despesas com Sub-empreitada";

// Shared by the signature text and SituacaoRPS, so the signed status and the written one cannot
// differ.
std::string LetraSituacao(TStatusRPS Status) {
  return Status == TStatusRPS::srCancelado ? "C" : "N";
}

// "A" when the ISS is not withheld, "R" when it is.
std::string LetraRecolhimento(TnfseSituacaoTributaria IssRetido) {
  // Any other state yields empty text rather than a letter.
  switch (IssRetido) {
    case TnfseSituacaoTributaria::stNormal:
      return "A";
    case TnfseSituacaoTributaria::stRetencao:
      return "R";
    default:
      return {};
  }
}

// The TOM code of an IBGE code given as text; empty when not a number.
std::string TomDoIbge(const std::string& CodigoIbge) {
  // Text that is not an integer becomes 0, so one test rejects it together with zero and
  // negatives. The upper bound has to be checked before the cast, because narrowing a larger
  // number would give a different city code.
  const int64_t Codigo = TentaLeInteiroEstrito(CodigoIbge).value_or(0);
  if (Codigo <= 0 || Codigo > INT32_MAX) return {};
  return ConverteMunicipioIbgeParaTom(static_cast<int32_t>(Codigo));
}

std::string IbgeDoTom(const std::string& CodigoTom) {
  // The parse only filters out text that is not a number; the conversion receives the original
  // text.
  if (!TentaLeInteiroEstrito(CodigoTom)) return {};
  return ConverteCodigoParaMunicipioIbge(CodigoTom);
}

// Area code and the last 8 digits of a telephone.
void DivideTelefone(const std::string& Telefone, std::string& DDD, std::string& Numero) {
  // With punctuation removed, "01133334444" gives "011" and "33334444", and "1133334444" gives
  // "11" and "33334444". Other lengths leave the area code empty, and 8 digits or fewer go whole
  // into the number. DDD is cleared first because GeraXml passes the same strings again for the
  // second telephone.
  const std::string Digitos = SomenteDigitos(Telefone);
  DDD.clear();
  if (Digitos.size() == 11) DDD = Digitos.substr(0, 3);
  if (Digitos.size() == 10) DDD = Digitos.substr(0, 2);
  Numero = Digitos.size() > 8 ? Digitos.substr(Digitos.size() - 8) : Digitos;
}

// "#0.00" with its digits only, zero-filled to 15.
std::string ValorAssinatura(double Valor) {
  // Dropping the point leaves the amount in cents: 1234.5 becomes "1234.50", then "123450", then
  // "000000000123450".
  return CompletaEsquerda(SomenteDigitos(FormataDecimalXml(Valor, 2, '.')), 15, '0');
}

// The loop variable must be unsigned: where char is signed, a byte above 127 would shift to a
// negative index. The byte 0xAF gives index 10, then 15, hence "af".
std::string HexaMinusculo(const std::string& Bytes) {
  static constexpr char Digitos[] = "0123456789abcdef";
  std::string R;
  for (unsigned char B : Bytes) {
    R += Digitos[B >> 4];
    R += Digitos[B & 15];
  }
  return R;
}

// Content that did not convert to a date gives 0, which LeNFSe takes as a missing date when it
// chooses DataEmissao.
TDateTime ComoData(const TValorCampoXml& Valor) {
  const auto* D = std::get_if<TDataHoraCampoXml>(&Valor);
  return D ? D->Valor : 0;
}

// Content that did not convert to a number counts as 0, so an amount that is absent adds nothing
// to a sum.
double ComoDecimal(const TValorCampoXml& Valor) {
  const auto* D = std::get_if<double>(&Valor);
  return D ? *D : 0;
}

}  // namespace

// Writer.

std::string TNFSeW_ISSDSF::CodificaTributacao() const {
  // With no provider the code is empty, and the signature text then carries two blanks in its
  // place.
  return Provider ? Provider->CodificaTributacao(NFSe.Servico.Tributacao) : std::string();
}

// The pieces are joined without separators, so their order and padding are part of what is signed.
// When every piece fits its width the text has 94 characters: 11, 5, 12, 8, 2, 1, 1, 15, 15, 10
// and 14. Services of 1000.00 with deductions of 150.00 are signed as 850.00 followed by 150.00.
// An activity code "6201501" is filled on the right to "620150100" and then on the left to
// "0620150100".
std::string TNFSeW_ISSDSF::TextoAssinatura() const {
  const TNFSe& N = NFSe;
  const TValores& V = N.Servico.Valores;
  return CompletaEsquerda(Utf8::Apara(N.Prestador.IdentificacaoPrestador.InscricaoMunicipal), 11,
                          '0') +
         CompletaDireita(N.IdentificacaoRps.Serie, 5, ' ') +
         CompletaEsquerda(Utf8::Apara(N.IdentificacaoRps.Numero), 12, '0') +
         FormatDateTime("yyyymmdd", N.DataEmissaoRps) +
         CompletaDireita(CodificaTributacao(), 2, ' ') + LetraSituacao(N.StatusRps) +
         (V.IssRetido == TnfseSituacaoTributaria::stRetencao ? "S" : "N") +
         ValorAssinatura(V.ValorServicos - V.ValorDeducoes) + ValorAssinatura(V.ValorDeducoes) +
         CompletaEsquerda(SomenteDigitos(CompletaDireita(N.Servico.CodigoCnae, 9, '0')), 10, '0') +
         CompletaEsquerda(SomenteDigitos(N.Tomador.IdentificacaoTomador.CpfCnpj), 14, '0');
}

// Returns true on every path, so the result says nothing about the content of the fields. It also
// changes the note, by storing the generated identifier in it.
bool TNFSeW_ISSDSF::GeraXml() {
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  // The options are set before the first field is created, since they govern how the values are
  // formatted.
  Opcoes.DecimalChar = '.';
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;

  // Alerts and tree of an earlier call are dropped, so the same writer can run again without
  // mixing two results.
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  // Number 123 gives "Rps_123", kept in the note and written as the root's attribute. The
  // attribute's name comes from the configuration, or is "Id" when there is no provider.
  NFSe.InfID.ID = "Rps_" + NFSe.IdentificacaoRps.Numero;
  TElementoXml Rps = CriaNo("RPS");
  const std::string Identificador = Provider ? Provider->PegaConfigGeral().Identificador : "Id";
  Rps.DefineAtributo(Identificador, NFSe.InfID.ID);
  Documento.DefineRaiz(Rps);

  const TNFSe& N = NFSe;
  const TDadosServico& S = N.Servico;
  const TValores& V = S.Valores;
  // The digest is taken over Windows-1252 bytes. An accented letter is one byte there and two in
  // UTF-8, so skipping the conversion would change the hash of a text that has one. SHA-1 gives 20
  // bytes, hence 40 hexadecimal characters.
  const std::string Resumo = HexaMinusculo(
      CalculaResumo(Utf8ParaWindows1252(TextoAssinatura()), TSSLDgst::dgstSHA1));
  // Each call appends to the root at once, so the order of the calls below is the order of the
  // elements in the XML.
  const auto No = [&](TipoCampoXml Tipo, const char* Id, const char* Tag, int Min, int Max,
                      int Ocorrencias, const TValorCampoXml& Valor) {
    Rps.Adiciona(AdicionaNo(Tipo, Id, Tag, Min, Max, Ocorrencias, Valor));
  };
  // Replaces only empty text: a missing series becomes "NF" and a missing SeriePrestacao becomes
  // "99", while a value that is present passes unchanged.
  const auto OuPadrao = [](const std::string& Valor, const char* Padrao) {
    return Valor.empty() ? std::string(Padrao) : Valor;
  };

  No(tcxTexto, "#1", "Assinatura", 1, 2000, 1, Resumo);
  No(tcxTexto, "#2", "InscricaoMunicipalPrestador", 1, 11, 1,
     N.Prestador.IdentificacaoPrestador.InscricaoMunicipal);
  No(tcxTexto, "#3", "RazaoSocialPrestador", 1, 120, 1, N.Prestador.RazaoSocial);
  No(tcxTexto, "#4", "TipoRPS", 1, 3, 1, std::string("RPS"));
  No(tcxTexto, "#5", "SerieRPS", 1, 2, 1, OuPadrao(N.IdentificacaoRps.Serie, "NF"));
  No(tcxTexto, "#6", "NumeroRPS", 1, 12, 1, N.IdentificacaoRps.Numero);
  No(tcxDataHora, "#7", "DataEmissaoRPS", 1, 21, 1, TDataHoraCampoXml{N.DataEmissaoRps});
  No(tcxTexto, "#8", "SituacaoRPS", 1, 1, 1, LetraSituacao(N.StatusRps));
  // The three elements are written together or not at all, and the number decides: a replaced
  // series without a number writes nothing.
  if (!N.RpsSubstituido.Numero.empty()) {
    No(tcxTexto, "#9", "SerieRPSSubstituido", 0, 2, 1, OuPadrao(N.RpsSubstituido.Serie, "NF"));
    No(tcxTexto, "#10", "NumeroNFSeSubstituida", 0, 12, 1, N.RpsSubstituido.Numero);
    No(tcxTexto, "#11", "NumeroRPSSubstituido", 0, 12, 1, N.RpsSubstituido.Numero);
  }
  No(tcxTexto, "#12", "SeriePrestacao", 1, 2, 1, OuPadrao(N.SeriePrestacao, "99"));

  const TDadosTomador& T = N.Tomador;
  No(tcxTexto, "#13", "InscricaoMunicipalTomador", 1, 11, 1,
     T.IdentificacaoTomador.InscricaoMunicipal);
  No(tcxTexto, "#14", "CPFCNPJTomador", 1, 14, 1, SomenteDigitos(T.IdentificacaoTomador.CpfCnpj));
  No(tcxTexto, "#15", "RazaoSocialTomador", 1, 120, 1, T.RazaoSocial);
  No(tcxTexto, "#16", "DocTomadorEstrangeiro", 0, 20, 0, T.IdentificacaoTomador.DocEstrangeiro);
  No(tcxTexto, "#17", "TipoLogradouroTomador", 0, 10, 1, T.Endereco.TipoLogradouro);
  No(tcxTexto, "#18", "LogradouroTomador", 1, 50, 1, T.Endereco.Endereco);
  No(tcxTexto, "#19", "NumeroEnderecoTomador", 1, 9, 1, T.Endereco.Numero);
  No(tcxTexto, "#20", "ComplementoEnderecoTomador", 1, 30, 0, T.Endereco.Complemento);
  No(tcxTexto, "#21", "TipoBairroTomador", 0, 10, 1, T.Endereco.TipoBairro);
  No(tcxTexto, "#22", "BairroTomador", 1, 50, 1, T.Endereco.Bairro);
  // The city goes out as its TOM code, converted from the note's IBGE code, with the name in the
  // element after it. A code that is not a positive number leaves this value empty.
  No(tcxTexto, "#23", "CidadeTomador", 1, 10, 0, TomDoIbge(T.Endereco.CodigoMunicipio));
  No(tcxTexto, "#24", "CidadeTomadorDescricao", 1, 50, 1, T.Endereco.xMunicipio);
  No(tcxTexto, "#25", "CEPTomador", 1, 8, 1, SomenteDigitos(T.Endereco.CEP));
  No(tcxTexto, "#26", "EmailTomador", 1, 60, 1, T.Contato.Email);
  No(tcxTexto, "#27", "InscricaoMunicipalObra", 1, 11, 0,
     N.ConstrucaoCivil.Endereco.CodigoMunicipio);
  No(tcxTexto, "#28", "ServicoObra", 1, 2, 0, N.ConstrucaoCivil.CodigoObra);
  // Filled on the right to nine positions, so "6201501" goes out as "620150100", the same first
  // step the signature text applies.
  No(tcxTexto, "#29", "CodigoAtividade", 1, 9, 1, CompletaDireita(S.CodigoCnae, 9, '0'));
  // Only version ve101 of the layout carries this element; the punctuation is dropped, so "14.01"
  // becomes "1401".
  if (VersaoNFSe == TVersaoNFSe::ve101)
    No(tcxTexto, "#30", "CodigoServico", 4, 5, 0, SomenteDigitos(S.ItemListaServico));
  No(tcxDecimal4, "#31", "AliquotaAtividade", 1, 11, 1, V.Aliquota);
  No(tcxTexto, "#32", "TipoRecolhimento", 1, 1, 1, LetraRecolhimento(V.IssRetido));
  No(tcxTexto, "#33", "MunicipioPrestacao", 1, 10, 1, TomDoIbge(S.CodigoMunicipio));
  No(tcxTexto, "#34", "MunicipioPrestacaoDescricao", 1, 30, 1, N.Prestador.Endereco.xMunicipio);
  No(tcxTexto, "#35", "Operacao", 1, 1, 1, ConverteOperacaoIssDsfParaCodigo(S.Operacao));
  No(tcxTexto, "#36", "Tributacao", 1, 1, 1, CodificaTributacao());
  No(tcxDecimal2, "#37", "ValorPIS", 1, 15, 1, V.ValorPis);
  No(tcxDecimal2, "#38", "ValorCOFINS", 1, 15, 1, V.ValorCofins);
  No(tcxDecimal2, "#39", "ValorINSS", 1, 15, 1, V.ValorInss);
  No(tcxDecimal2, "#40", "ValorIR", 1, 15, 1, V.ValorIr);
  No(tcxDecimal2, "#41", "ValorCSLL", 1, 15, 1, V.ValorCsll);
  No(tcxDecimal4, "#42", "AliquotaPIS", 1, 6, 1, V.AliquotaPis);
  No(tcxDecimal4, "#43", "AliquotaCOFINS", 1, 6, 1, V.AliquotaCofins);
  No(tcxDecimal4, "#44", "AliquotaINSS", 1, 6, 1, V.AliquotaInss);
  No(tcxDecimal4, "#45", "AliquotaIR", 1, 6, 1, V.AliquotaIr);
  No(tcxDecimal4, "#46", "AliquotaCSLL", 1, 6, 1, V.AliquotaCsll);
  No(tcxTexto, "#47", "DescricaoRPS", 1, 1500, 1, N.OutrasInformacoes);

  // One pair of strings serves both telephones, so each pair of elements must be written before
  // the next split overwrites them.
  std::string DDD, Telefone;
  DivideTelefone(N.Prestador.Contato.Telefone, DDD, Telefone);
  No(tcxTexto, "#48", "DDDPrestador", 0, 3, 1, DDD);
  No(tcxTexto, "#49", "TelefonePrestador", 0, 8, 1, Telefone);
  DivideTelefone(T.Contato.Telefone, DDD, Telefone);
  No(tcxTexto, "#50", "DDDTomador", 0, 3, 1, DDD);
  No(tcxTexto, "#51", "TelefoneTomador", 0, 8, 1, Telefone);
  // A cancelled RPS requires the reason, with minimum length 1 and one occurrence; for any other
  // status both limits are 0 and the reason is optional.
  if (N.StatusRps == TStatusRPS::srCancelado)
    No(tcxTexto, "#52", "MotCancelamento", 1, 80, 1, N.MotivoCancelamento);
  else
    No(tcxTexto, "#52", "MotCancelamento", 0, 80, 0, N.MotivoCancelamento);
  No(tcxTexto, "#53", "CPFCNPJIntermediario", 0, 14, 0,
     SomenteDigitos(N.Intermediario.Identificacao.CpfCnpj));

  Rps.Adiciona(GeraDeducoes());
  Rps.Adiciona(GeraItens());
  return true;
}

TElementoXml TNFSeW_ISSDSF::GeraDeducoes() {
  const TDeducaoCollection& Lista = NFSe.Servico.Deducao;
  // With no deductions a default element is returned instead of an empty "Deducoes" group.
  if (Lista.Count() == 0) return {};
  TElementoXml Deducoes = CriaNo("Deducoes");
  for (size_t I = 0; I < Lista.Count(); ++I) {
    const TDeducaoCollectionItem& D = Lista.PegaItem(I);
    // The enumeration's ordinal indexes the table, so the two must keep the same order: ordinal 2
    // writes "Despesas com Subempreitada". An ordinal beyond the table is caught below and writes
    // empty text.
    const size_t Tipo = static_cast<size_t>(D.TipoDeducao);
    // A mode that is neither percentage nor value goes out as empty text, which LeDeducoes reads
    // back as dpNenhum.
    const std::string DeducaoPor = D.DeducaoPor == TDeducaoPor::dpPercentual ? "Percentual"
                                   : D.DeducaoPor == TDeducaoPor::dpValor    ? "Valor"
                                                                             : "";
    TElementoXml Deducao = CriaNo("Deducao");
    Deducao.Adiciona(AdicionaNo(tcxTexto, "#", "DeducaoPor", 1, 20, 1, DeducaoPor));
    Deducao.Adiciona(AdicionaNo(tcxTexto, "#", "TipoDeducao", 0, 30, 1,
                                std::string(Tipo < std::size(TiposDeducao) ? TiposDeducao[Tipo]
                                                                           : "")));
    Deducao.Adiciona(AdicionaNo(tcxTexto, "#", "CPFCNPJReferencia", 0, 14, 0,
                                SomenteDigitos(D.CpfCnpjReferencia)));
    Deducao.Adiciona(
        AdicionaNo(tcxTexto, "#", "NumeroNFReferencia", 0, 10, 0, D.NumeroNFReferencia));
    Deducao.Adiciona(
        AdicionaNo(tcxDecimal2, "#", "ValorTotalReferencia", 0, 18, 0, D.ValorTotalReferencia));
    Deducao.Adiciona(
        AdicionaNo(tcxDecimal2, "#", "PercentualDeduzir", 0, 18, 1, D.PercentualDeduzir));
    Deducao.Adiciona(AdicionaNo(tcxDecimal2, "#", "ValorDeduzir", 0, 18, 1, D.ValorDeduzir));
    Deducoes.Adiciona(Deducao);
  }
  // The loop does not stop at ten: all entries are already in the group when their count is
  // compared with the limit.
  ConfereMaximoOcorrencias("#", "Deducao", Lista.Count(), 10);
  return Deducoes;
}

TElementoXml TNFSeW_ISSDSF::GeraItens() {
  const TItemServicoCollection& Lista = NFSe.Servico.ItemServico;
  // As with the deductions, an empty list yields a default element and no "Itens" group.
  if (Lista.Count() == 0) return {};
  TElementoXml Itens = CriaNo("Itens");
  for (size_t I = 0; I < Lista.Count(); ++I) {
    const TItemServicoCollectionItem& It = Lista.PegaItem(I);
    TElementoXml Item = CriaNo("Item");
    Item.Adiciona(AdicionaNo(tcxTexto, "#", "DiscriminacaoServico", 1, 80, 1, It.Descricao));
    Item.Adiciona(AdicionaNo(tcxDecimal4, "#", "Quantidade", 1, 15, 1, It.Quantidade));
    Item.Adiciona(AdicionaNo(tcxDecimal4, "#", "ValorUnitario", 1, 20, 1, It.ValorUnitario));
    Item.Adiciona(AdicionaNo(tcxDecimal2, "#", "ValorTotal", 1, 18, 1, It.ValorTotal));
    // Anything other than snSim is written as "N"; LeItens mirrors this by taking only "S" as yes.
    Item.Adiciona(AdicionaNo(tcxTexto, "#", "Tributavel", 1, 1, 0,
                             std::string(It.Tributavel == TnfseSimNao::snSim ? "S" : "N")));
    Itens.Adiciona(Item);
  }
  ConfereMaximoOcorrencias("#", "Item", Lista.Count(), 10);
  return Itens;
}

// Reader.

std::string TNFSeR_ISSDSF::Texto(TElementoXml Raiz, const char* Nome) const {
  // Trimmed, so an element holding only blanks counts as empty. LeNFSe relies on this, as it
  // treats empty text as absent and keeps what the note already had.
  return Utf8::Apara(Raiz.FilhoLocal(Nome).Texto());
}

// Amounts and rates share the four-decimal type, so a value written with two decimals and one
// written with four are read the same way.
double TNFSeR_ISSDSF::Decimal(TElementoXml Raiz, const char* Nome) const {
  return ComoDecimal(LeConteudo(Raiz.FilhoLocal(Nome), tcxDecimal4));
}

// Applied to the RPS description and the item descriptions; the other texts are read without it.
std::string TNFSeR_ISSDSF::ComQuebras(const std::string& Texto) const {
  return QuebrasDaMarca(Texto, QuebradeLinha);
}

bool TNFSeR_ISSDSF::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  // An RPS stays an RPS whatever its description says.
  const bool EhNota = Raiz.NomeLocal() != "RPS" &&
                      (Arquivo.find("NumeroNota") != std::string::npos ||
                       Arquivo.find("NumeroNFe") != std::string::npos);
  // The names are searched in the raw text, not in the tree, so one at any depth is enough. A root
  // other than "RPS" whose text has neither name is also read as an RPS.
  tpXML = EhNota ? TTipoXmlNFSe::txmlNFSe : TTipoXmlNFSe::txmlRPS;
  if (EhNota)
    LeNFSe(Raiz);
  else
    LeRps(Raiz);
  // Released last, because the readers above work on elements of this document.
  Documento.reset();
  return true;
}

// LeRps passes true and LeNFSe false. With false, a reply that lacks the district or the city
// leaves the note's own values in place, and the foreign document is not touched.
void TNFSeR_ISSDSF::LeTomador(TElementoXml Raiz, bool Sempre) {
  TDadosTomador& T = NFSe.Tomador;
  T.RazaoSocial = Texto(Raiz, "RazaoSocialTomador");
  T.IdentificacaoTomador.InscricaoMunicipal = Texto(Raiz, "InscricaoMunicipalTomador");
  T.IdentificacaoTomador.CpfCnpj = Texto(Raiz, "CPFCNPJTomador");
  if (Sempre) T.IdentificacaoTomador.DocEstrangeiro = Texto(Raiz, "DocTomadorEstrangeiro");
  TEndereco& E = T.Endereco;
  E.TipoLogradouro = Texto(Raiz, "TipoLogradouroTomador");
  E.Endereco = Texto(Raiz, "LogradouroTomador");
  E.Numero = Texto(Raiz, "NumeroEnderecoTomador");
  E.Complemento = Texto(Raiz, "ComplementoEnderecoTomador");
  E.TipoBairro = Texto(Raiz, "TipoBairroTomador");
  const std::string Bairro = Texto(Raiz, "BairroTomador");
  if (Sempre || !Bairro.empty()) E.Bairro = Bairro;
  E.CEP = Texto(Raiz, "CEPTomador");
  const std::string Cidade = Texto(Raiz, "CidadeTomador");
  if (!Cidade.empty()) E.CodigoMunicipio = IbgeDoTom(Cidade);
  // The name is looked up from the IBGE code, not taken from CidadeTomadorDescricao. With Sempre
  // and no city in the XML, the code already in the note is used. The state is filled in only when
  // the note has none.
  if (Sempre || !Cidade.empty()) {
    std::string UF, Nome;
    LeUFNomeMunicipio(
        static_cast<int32_t>(TentaLeInteiroEstrito(E.CodigoMunicipio).value_or(0)), UF, Nome);
    E.xMunicipio = Nome;
    if (E.UF.empty()) E.UF = UF;
  }
  // Joined without a separator, "011" and "33334444" give "01133334444", which DivideTelefone
  // splits back into the same two parts.
  T.Contato.Telefone = Texto(Raiz, "DDDTomador") + Texto(Raiz, "TelefoneTomador");
  T.Contato.Email = Texto(Raiz, "EmailTomador");
}

// Leaves IssRetido to the callers, which derive it by different rules, and ValorServicos and
// ValorDeducoes to the list readers.
void TNFSeR_ISSDSF::LeValores(TElementoXml Raiz) {
  TDadosServico& S = NFSe.Servico;
  TValores& V = S.Valores;
  V.Aliquota = Decimal(Raiz, "AliquotaAtividade");
  V.ValorPis = Decimal(Raiz, "ValorPIS");
  V.ValorCofins = Decimal(Raiz, "ValorCOFINS");
  V.ValorInss = Decimal(Raiz, "ValorINSS");
  V.ValorIr = Decimal(Raiz, "ValorIR");
  V.ValorCsll = Decimal(Raiz, "ValorCSLL");
  V.AliquotaPis = Decimal(Raiz, "AliquotaPIS");
  V.AliquotaCofins = Decimal(Raiz, "AliquotaCOFINS");
  V.AliquotaInss = Decimal(Raiz, "AliquotaINSS");
  V.AliquotaIr = Decimal(Raiz, "AliquotaIR");
  V.AliquotaCsll = Decimal(Raiz, "AliquotaCSLL");
  const std::string Municipio = Texto(Raiz, "MunicipioPrestacao");
  // An absent city keeps the note's own, which LeNFSe later compares with the provider's city.
  if (!Municipio.empty()) S.CodigoMunicipio = IbgeDoTom(Municipio);
  bool Ok = false;
  S.Operacao = ConverteCodigoParaOperacaoIssDsf(Ok, Texto(Raiz, "Operacao"));
  // The table of codes belongs to the provider; without one the note keeps the Tributacao it had.
  if (Provider) S.Tributacao = Provider->DecodificaTributacao(Ok, Texto(Raiz, "Tributacao"));
}

// Merges the reply into a note that may already be filled, so many fields are assigned only when
// their element has text. The order matters at the end: values first, then the lists, then the
// amounts derived from both.
void TNFSeR_ISSDSF::LeNFSe(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  N.Numero = Texto(Raiz, "NumeroNota");
  // The number may come under either name, and NumeroNota wins when both have text.
  if (N.Numero.empty()) N.Numero = Texto(Raiz, "NumeroNFe");
  N.NumeroLote = Texto(Raiz, "NumeroLote");
  N.CodigoVerificacao = Texto(Raiz, "CodigoVerificacao");
  if (N.CodigoVerificacao.empty()) N.CodigoVerificacao = Texto(Raiz, "CodigoVerificao");

  N.DataEmissaoRps = ComoData(LeConteudo(Raiz.FilhoLocal("DataEmissaoRPS"), tcxData));
  N.DataEmissao = ComoData(LeConteudo(Raiz.FilhoLocal("DataProcessamento"), tcxDataHora));
  // Without a usable processing date the note takes the RPS date, so DataProcessamento may be
  // missing.
  if (N.DataEmissao == 0) N.DataEmissao = N.DataEmissaoRps;
  N.Competencia = N.DataEmissaoRps;

  const std::string Situacao = Texto(Raiz, "SituacaoRPS");
  if (!Situacao.empty())
    N.StatusRps = Situacao == "C" ? TStatusRPS::srCancelado : TStatusRPS::srNormal;

  // The name stands for the whole group: without it, the registration and telephone already in the
  // note are kept too.
  if (!Texto(Raiz, "RazaoSocialPrestador").empty()) {
    N.Prestador.RazaoSocial = Texto(Raiz, "RazaoSocialPrestador");
    N.Prestador.IdentificacaoPrestador.InscricaoMunicipal =
        Texto(Raiz, "InscricaoMunicipalPrestador");
    N.Prestador.Contato.Telefone = Texto(Raiz, "DDDPrestador") + Texto(Raiz, "TelefonePrestador");
  }

  N.IdentificacaoRps.Numero = Texto(Raiz, "NumeroRPS");
  N.IdentificacaoRps.Serie = Texto(Raiz, "SerieRPS");
  N.IdentificacaoRps.Tipo = TTipoRps::trRPS;
  // An identifier already present, such as the writer's "Rps_123", is kept; otherwise it becomes
  // the digits of the RPS number.
  if (N.InfID.ID.empty()) N.InfID.ID = SomenteDigitos(N.IdentificacaoRps.Numero);
  if (!Texto(Raiz, "SeriePrestacao").empty()) N.SeriePrestacao = Texto(Raiz, "SeriePrestacao");

  if (!Texto(Raiz, "RazaoSocialTomador").empty()) LeTomador(Raiz, false);

  // Put in upper case before the comparison below, so "r" also counts as withheld.
  const std::string Recolhimento = Utf8::Maiusculas(Texto(Raiz, "TipoRecolhimento"));
  N.TipoRecolhimento = Recolhimento;

  TDadosServico& S = N.Servico;
  TValores& V = S.Valores;
  // The activity code decides whether the reply carries values at all. Without it the rates, taxes
  // and withholding of the note stay, and the totals further down are computed from them.
  if (!Texto(Raiz, "CodigoAtividade").empty()) {
    S.CodigoCnae = Texto(Raiz, "CodigoAtividade");
    S.CodigoTributacaoMunicipio = S.CodigoCnae;
    LeValores(Raiz);
    V.IssRetido = Recolhimento == "R" ? TnfseSituacaoTributaria::stRetencao
                                      : TnfseSituacaoTributaria::stNormal;
    V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
    N.DeducaoMateriais = Texto(Raiz, "Operacao") == "B" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
    const std::string Tributacao = Texto(Raiz, "Tributacao");
    // These tests use the letter itself, not the decoded Tributacao, so they work without a
    // provider. The no5 set for "K" is provisional, as the operation rules below may replace it.
    if (Tributacao == "K") N.NaturezaOperacao = TnfseNaturezaOperacao::no5;
    N.OptanteSimplesNacional = Tributacao == "H" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
    N.RegimeEspecialTributacao = Tributacao == "M"
                                     ? TnfseRegimeEspecialTributacao::retMicroempresarioIndividual
                                     : TnfseRegimeEspecialTributacao::retNenhum;
  }

  const std::string Descricao = Texto(Raiz, "DescricaoRPS");
  if (!Descricao.empty()) N.OutrasInformacoes = ComQuebras(Descricao);
  const std::string Motivo = Texto(Raiz, "MotCancelamento");
  if (!Motivo.empty()) N.MotivoCancelamento = Motivo;
  const std::string Intermediario = Texto(Raiz, "CPFCNPJIntermediario");
  if (!Intermediario.empty()) N.Intermediario.Identificacao.CpfCnpj = Intermediario;
  N.Link = Texto(Raiz, "URLNotaFiscal");
  // Parsing decodes an entity once, so an "&amp;" still in the text was escaped twice; it becomes
  // the plain "&" that separates the link's parameters.
  TrocaTodos(N.Link, "&amp;", "&");

  // Both lists must be read before the calculations below, because they rebuild ValorDeducoes and
  // ValorServicos.
  LeDeducoes(Raiz);
  LeItens(Raiz);

  // Operations A and B give no1 when the service city equals the provider's city and no2
  // otherwise; the provider's city is the one already in the note, as it is not read here.
  // Operation C gives no3 when exempt and no4 when immune. Other combinations leave the nature as
  // it was.
  const bool AouB = S.Operacao == TOperacaoIssDsf::oidA || S.Operacao == TOperacaoIssDsf::oidB;
  if (AouB)
    N.NaturezaOperacao = S.CodigoMunicipio == N.Prestador.Endereco.CodigoMunicipio
                             ? TnfseNaturezaOperacao::no1
                             : TnfseNaturezaOperacao::no2;
  else if (S.Operacao == TOperacaoIssDsf::oidC && S.Tributacao == TTributacao::tbIsentaISS)
    N.NaturezaOperacao = TnfseNaturezaOperacao::no3;
  else if (S.Operacao == TOperacaoIssDsf::oidC && S.Tributacao == TTributacao::tbImune)
    N.NaturezaOperacao = TnfseNaturezaOperacao::no4;

  // Runs when either ISS amount is still zero and there is a rate. The rate is a percentage: 5 on
  // services of 1000 gives 50, which is copied to ValorIssRetido only when the tax is withheld.
  if ((V.ValorIssRetido == 0 || V.ValorIss == 0) && V.Aliquota > 0) {
    V.ValorIss = V.Aliquota / 100 * V.ValorServicos;
    if (V.IssRetido == TnfseSituacaoTributaria::stRetencao) V.ValorIssRetido = V.ValorIss;
  }
  // Needs the federal sum and the withheld ISS from above. With services of 1000, federal taxes of
  // 60, deductions of 100, withheld ISS of 50 and no discounts, the net value is 790, the base 900
  // and the total 1000.
  V.ValorLiquidoNfse = V.ValorServicos - (V.RetencoesFederais + V.ValorDeducoes +
                                          V.DescontoCondicionado + V.DescontoIncondicionado +
                                          V.ValorIssRetido);
  V.BaseCalculo = V.ValorServicos - (V.ValorDeducoes + V.DescontoIncondicionado);
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

// Assigns most fields without testing for presence, so an element that is missing blanks what the
// note held. It computes no net value, base or ISS amount.
void TNFSeR_ISSDSF::LeRps(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  N.Prestador.RazaoSocial = Texto(Raiz, "RazaoSocialPrestador");
  N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = Texto(Raiz, "InscricaoMunicipalPrestador");
  N.Prestador.Contato.Telefone = Texto(Raiz, "DDDPrestador") + Texto(Raiz, "TelefonePrestador");
  N.IdentificacaoRps.Serie = Texto(Raiz, "SerieRPS");
  N.IdentificacaoRps.Numero = Texto(Raiz, "NumeroRPS");
  N.IdentificacaoRps.Tipo = TTipoRps::trRPS;
  N.DataEmissaoRps = ComoData(LeConteudo(Raiz.FilhoLocal("DataEmissaoRPS"), tcxDataHora));
  // Anything but "N" counts as cancelled here, while LeNFSe takes only "C" as cancelled.
  N.StatusRps =
      Texto(Raiz, "SituacaoRPS") == "N" ? TStatusRPS::srNormal : TStatusRPS::srCancelado;
  N.RpsSubstituido.Serie = Texto(Raiz, "SerieRPSSubstituido");
  N.RpsSubstituido.Numero = Texto(Raiz, "NumeroRPSSubstituido");
  N.NfseSubstituida = Texto(Raiz, "NumeroNFSeSubstituida");
  N.SeriePrestacao = Texto(Raiz, "SeriePrestacao");
  LeTomador(Raiz, true);

  N.TipoRecolhimento = Utf8::Maiusculas(Texto(Raiz, "TipoRecolhimento"));
  N.ConstrucaoCivil.Endereco.CodigoMunicipio = Texto(Raiz, "InscricaoMunicipalObra");
  N.ConstrucaoCivil.CodigoObra = Texto(Raiz, "ServicoObra");
  N.Servico.CodigoCnae = Texto(Raiz, "CodigoAtividade");
  LeValores(Raiz);
  // Only "A" means not withheld here; in LeNFSe only "R" means withheld.
  N.Servico.Valores.IssRetido = N.TipoRecolhimento == "A" ? TnfseSituacaoTributaria::stNormal
                                                          : TnfseSituacaoTributaria::stRetencao;
  N.OutrasInformacoes = ComQuebras(Texto(Raiz, "DescricaoRPS"));
  N.MotivoCancelamento = Texto(Raiz, "MotCancelamento");
  N.Intermediario.Identificacao.CpfCnpj = Texto(Raiz, "CPFCNPJIntermediario");
  LeDeducoes(Raiz);
  LeItens(Raiz);
}

// Without the group, or with no entries in it, the note's deductions and their total stay
// untouched. With entries, the list is replaced and the total rebuilt.
void TNFSeR_ISSDSF::LeDeducoes(TElementoXml Raiz) {
  const TElementoXml Grupo = Raiz.FilhoLocal("Deducoes");
  if (!Grupo) return;
  const std::vector<TElementoXml> Lista = Grupo.Filhos("Deducao");
  if (Lista.empty()) return;
  TDeducaoCollection& Deducoes = NFSe.Servico.Deducao;
  Deducoes.Clear();
  TValores& V = NFSe.Servico.Valores;
  V.ValorDeducoes = 0;
  for (const TElementoXml& No : Lista) {
    TDeducaoCollectionItem& D = Deducoes.AdicionaItem();
    const std::string Por = Texto(No, "DeducaoPor");
    D.DeducaoPor = Por == "Percentual" ? TDeducaoPor::dpPercentual
                   : Por == "Valor"    ? TDeducaoPor::dpValor
                                       : TDeducaoPor::dpNenhum;
    const std::string Tipo = Texto(No, "TipoDeducao");
    // Materials is the starting value, so a text that matches no entry ends up there.
    D.TipoDeducao = TTipoDeducao::tdMateriais;
    // Starts at 1 because entry 0 is the empty text, which a missing TipoDeducao would match.
    for (size_t I = 1; I < std::size(TiposDeducao); ++I)
      if (Tipo == TiposDeducao[I] || (I == 2 && Tipo == TipoSubempreitadaLido))
        D.TipoDeducao = static_cast<TTipoDeducao>(I);
    D.CpfCnpjReferencia = Texto(No, "CPFCNPJReferencia");
    D.NumeroNFReferencia = Texto(No, "NumeroNFReferencia");
    D.ValorTotalReferencia = Decimal(No, "ValorTotalReferencia");
    D.PercentualDeduzir = Decimal(No, "PercentualDeduzir");
    D.ValorDeduzir = Decimal(No, "ValorDeduzir");
    // Only the amount counts towards the total; the percentage is stored but not applied. An entry
    // with 10 percent of 500 and ValorDeduzir 50 adds 50.
    V.ValorDeducoes += D.ValorDeduzir;
  }
}

// Follows the rule of LeDeducoes: no entries, no change. Otherwise ValorServicos becomes the sum
// of the items, so two of 300 and 700 give 1000.
void TNFSeR_ISSDSF::LeItens(TElementoXml Raiz) {
  const TElementoXml Grupo = Raiz.FilhoLocal("Itens");
  if (!Grupo) return;
  const std::vector<TElementoXml> Lista = Grupo.Filhos("Item");
  if (Lista.empty()) return;
  TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  Itens.Clear();
  TValores& V = NFSe.Servico.Valores;
  V.ValorServicos = 0;
  for (const TElementoXml& No : Lista) {
    TItemServicoCollectionItem& It = Itens.AdicionaItem();
    It.Descricao = ComQuebras(Texto(No, "DiscriminacaoServico"));
    It.Quantidade = Decimal(No, "Quantidade");
    It.ValorUnitario = Decimal(No, "ValorUnitario");
    It.ValorTotal = Decimal(No, "ValorTotal");
    It.Tributavel = Texto(No, "Tributavel") == "S" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
    // Adds the total as stated in the XML, not quantity times unit price, and includes items
    // marked as not taxable.
    V.ValorServicos += It.ValorTotal;
  }
}

}  // namespace NFSe
