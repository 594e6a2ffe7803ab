/*
 * Converts a note to and from São Paulo's own XML layout and composes the fixed-width text that is
 * signed for each RPS. The writer adds the RPS fields in layout order and asks the provider for
 * the namespace, line-break mark and taxation letter, working with defaults when it has none. The
 * reader opens the document, decides whether it is an issued NFe or an RPS and fills the same note
 * object by one of two paths that share the key, document and address helpers. Rates are fractions
 * in the XML and percentages in the note, so both directions convert them.
 */
#include "nfse/providers/ISSSaoPaulo/ISSSaoPauloLayout.h"

#include <cstdint>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

// "#0.00" reduced to its digits (the cents), zero-filled to 15.
std::string ValorAssinatura(double Valor) {
  // Two decimals are always written before the separator is dropped, which is what makes the
  // digits cents: 1234.5 becomes 1234.50, then 123450, then 000000000123450.
  return CompletaEsquerda(SomenteDigitos(FormataDecimalXml(Valor, 2, '.')), 15, '0');
}

// "1" for 11 digits, "2" for 14, "3" otherwise.
std::string IndicadorDocumento(const std::string& Digitos) {
  return Digitos.size() == 11 ? "1" : Digitos.size() == 14 ? "2" : "3";
}

// The rate in percent as a fraction, "0.00##": 5 gives "0.05", 2.5 "0.025".
std::string AliquotaFracao(double Aliquota) {
  // A zero or negative rate is written as a bare 0, without the two decimals that other rates
  // keep.
  if (Aliquota <= 0) return "0";
  // Trailing zeros are cut only while more than two decimals remain. A rate of 2.9 gives 0.0290
  // and ends as 0.029, while 10 gives 0.1000 and stops at 0.10.
  std::string T = FormataDecimalXml(Aliquota / 100, 4, '.');
  while (T.size() > T.find('.') + 3 && T.back() == '0') T.pop_back();
  return T;
}

std::string TextoIssRetido(TnfseSituacaoTributaria IssRetido) {
  switch (IssRetido) {
    case TnfseSituacaoTributaria::stRetencao:
      return "true";
    case TnfseSituacaoTributaria::stNormal:
      return "false";
    // Situations other than withheld and normal have no word in this layout and give an empty
    // text.
    default:
      return {};
  }
}

std::string TextoTipoRps(TTipoRps Tipo) {
  switch (Tipo) {
    case TTipoRps::trRPS:
      return "RPS";
    case TTipoRps::trNFConjugada:
      return "RPS-M";
    case TTipoRps::trCupom:
      return "RPS-C";
    default:
      return {};
  }
}

int32_t InteiroOuZero(const std::string& Texto) {
  // Parsing into 64 bits lets the range be checked before narrowing. Text that is not a number,
  // zero, negatives and values such as 3000000000 all give 0, which callers treat as no code.
  const int64_t N = TentaLeInteiroEstrito(Texto).value_or(0);
  return N > 0 && N <= INT32_MAX ? static_cast<int32_t>(N) : 0;
}

TDateTime ComoData(const TValorCampoXml& Valor) {
  // LeConteudo returns a variant. When it does not hold a date the result is 0, the unset
  // TDateTime, and no exception is raised.
  const auto* D = std::get_if<TDataHoraCampoXml>(&Valor);
  return D ? D->Valor : 0;
}

bool NoMunicipio(TTipoTributacaoRPS Tipo) {
  using enum TTipoTributacaoRPS;
  // Decides whether the writer leaves out MunicipioPrestacao. LeXmlNFSe uses a wider list of its
  // own that also counts ttTribnoMunSuspensa as local, so the two are not interchangeable.
  return Tipo == ttTribnoMun || Tipo == ttTribnoMunIsento || Tipo == ttTribnoMunImune;
}

}  // namespace

// Without an intermediary the text has 86 characters when every part fits its width and the letter
// and retention give one each: 8 registration, 5 series, 12 number, 8 date, 3 single letters, 15
// and 15 for the values, 5 service code, 1 indicator and 14 document. An intermediary adds 16
// more. Position is the only thing that separates the parts, so order and padding must not change.
std::string TextoAssinaturaRpsISSSaoPaulo(const TNFSe& NFSe, const std::string& LetraTributacao) {
  const TValores& V = NFSe.Servico.Valores;
  std::string IssRetido;
  if (V.IssRetido == TnfseSituacaoTributaria::stRetencao) IssRetido = "S";
  if (V.IssRetido == TnfseSituacaoTributaria::stNormal) IssRetido = "N";
  // A customer without a document still fills its place, with indicator 3 and fourteen zeros.
  const std::string Tomador = SomenteDigitos(NFSe.Tomador.IdentificacaoTomador.CpfCnpj);
  // Numbers are filled with zeros on the left, but the series is filled with spaces on the right:
  // series A and number 123 give A with four spaces, then 000000000123.
  std::string Texto =
      CompletaEsquerda(Utf8::Apara(NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal), 8,
                       '0') +
      CompletaDireita(NFSe.IdentificacaoRps.Serie, 5, ' ') +
      CompletaEsquerda(Utf8::Apara(NFSe.IdentificacaoRps.Numero), 12, '0') +
      FormatDateTime("yyyymmdd", NFSe.DataEmissao) + LetraTributacao +
      // The status the StatusRPS element carries, which the municipality compares.
      (NFSe.StatusRps == TStatusRPS::srCancelado ? "C" : "N") + IssRetido +
      ValorAssinatura(V.ValorServicos) + ValorAssinatura(V.ValorDeducoes) +
      CompletaEsquerda(SomenteDigitos(NFSe.Servico.ItemListaServico), 5, '0') +
      IndicadorDocumento(Tomador) + CompletaEsquerda(Tomador, 14, '0');
  const std::string Intermediario = SomenteDigitos(NFSe.Intermediario.Identificacao.CpfCnpj);
  const std::string Indicador = IndicadorDocumento(Intermediario);
  // Indicator 3 means that the intermediary's document has neither 11 nor 14 digits. The block is
  // then left out entirely, unlike the customer's, which is always present.
  if (Indicador != "3")
    Texto += Indicador + CompletaEsquerda(Intermediario, 14, '0') +
             (NFSe.Intermediario.IssRetido == TnfseSimNao::snSim ? "S" : "N");
  return Texto;
}

// Writer.

bool TNFSeW_ISSSaoPaulo::GeraXml() {
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  Opcoes.DecimalChar = '.';
  Opcoes.SuprimirDecimais = true;
  // A writer can be used without a provider. The line-break option then keeps its current value,
  // and the namespace and taxation letter below are empty.
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;

  // Alerts and tree are reset so that a second call on the same writer starts fresh instead of
  // adding to the earlier result.
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  TElementoXml Rps =
      CriaNo("RPS", Provider ? Provider->PegaConfigMsgDados().XmlRps.xmlns : std::string());
  // The root is attached while still empty; the fields added through Rps from here on land in this
  // document.
  Documento.DefineRaiz(Rps);

  const TNFSe& N = NFSe;
  const TDadosServico& S = N.Servico;
  const TValores& V = S.Valores;
  const TDadosTomador& T = N.Tomador;
  // Creates a field and appends it to the RPS at once, so the order of the calls below is the
  // order of the elements. Requests are validated against a schema, which makes that order part of
  // the layout.
  const auto No = [&](TipoCampoXml Tipo, const char* Id, const char* Tag, int Min, int Max,
                      int Ocorrencias, const TValorCampoXml& Valor) {
    Rps.Adiciona(AdicionaNo(Tipo, Id, Tag, Min, Max, Ocorrencias, Valor));
  };
  const std::string Tributacao =
      Provider ? Provider->CodificaTipoTributacaoRPS(N.TipoTributacaoRPS) : std::string();

  // Copied as it stands in the note. The provider must have run CalculaAssinaturaRps before, since
  // nothing is signed here.
  No(tcxTexto, "#1", "Assinatura", 1, 2000, 1, N.Assinatura);
  Rps.Adiciona(GeraChaveRPS());
  No(tcxTexto, "#3", "TipoRPS", 1, 5, 1, TextoTipoRps(N.IdentificacaoRps.Tipo));
  No(tcxData, "#4", "DataEmissao", 10, 10, 1, TDataHoraCampoXml{N.DataEmissao});
  // Follows the same rule as the signature text, with C for a cancelled RPS and N for anything
  // else. Changing one without the other would make them disagree.
  No(tcxTexto, "#5", "StatusRPS", 1, 1, 1,
     std::string(N.StatusRps == TStatusRPS::srCancelado ? "C" : "N"));
  No(tcxTexto, "#6", "TributacaoRPS", 1, 1, 1, Tributacao);
  No(tcxDecimal2, "#7", "ValorServicos", 1, 15, 1, V.ValorServicos);
  No(tcxDecimal2, "#8", "ValorDeducoes", 1, 15, 1, V.ValorDeducoes);
  No(tcxDecimal2, "#9", "ValorPIS", 1, 15, 0, V.ValorPis);
  No(tcxDecimal2, "#10", "ValorCOFINS", 1, 15, 0, V.ValorCofins);
  No(tcxDecimal2, "#11", "ValorINSS", 1, 15, 0, V.ValorInss);
  No(tcxDecimal2, "#12", "ValorIR", 1, 15, 0, V.ValorIr);
  No(tcxDecimal2, "#13", "ValorCSLL", 1, 15, 0, V.ValorCsll);
  No(tcxTexto, "#14", "CodigoServico", 1, 5, 1, SomenteDigitos(S.ItemListaServico));
  // Sent as text because AliquotaFracao has already turned the percentage into a fraction with two
  // to four decimals; a decimal field type would format it again.
  No(tcxTexto, "#15", "AliquotaServicos", 1, 6, 1, AliquotaFracao(V.Aliquota));
  No(tcxTexto, "#16", "ISSRetido", 1, 5, 1, TextoIssRetido(V.IssRetido));
  Rps.Adiciona(GeraCPFCNPJTomador());
  No(tcxTexto, "#18", "InscricaoMunicipalTomador", 1, 8, 0,
     SomenteDigitos(T.IdentificacaoTomador.InscricaoMunicipal));
  No(tcxTexto, "#19", "InscricaoEstadualTomador", 1, 19, 0,
     SomenteDigitos(T.IdentificacaoTomador.InscricaoEstadual));
  No(tcxTexto, "#20", "RazaoSocialTomador", 1, 75, 0, T.RazaoSocial);
  Rps.Adiciona(GeraEnderecoTomador());
  No(tcxTexto, "#22", "EmailTomador", 1, 75, 0, T.Contato.Email);

  // The intermediary's other fields are written only when its document exists, so a registration
  // or e-mail alone produces nothing. Inside this block Documento is the new group and hides the
  // writer's document tree.
  if (TElementoXml Documento = GeraCPFCNPJIntermediario()) {
    const TDadosIntermediario& I = N.Intermediario;
    Rps.Adiciona(Documento);
    No(tcxTexto, "#24", "InscricaoMunicipalIntermediario", 1, 8, 0,
       SomenteDigitos(I.Identificacao.InscricaoMunicipal));
    // The layout spells this flag as true or false in the XML, while the signature text uses S or
    // N for the same value.
    No(tcxTexto, "#25", "ISSRetidoIntermediario", 1, 5, 1,
       std::string(I.IssRetido == TnfseSimNao::snSim ? "true" : "false"));
    No(tcxTexto, "#26", "EmailIntermediario", 1, 75, 0, I.Contato.Email);
  }

  No(tcxTexto, "#27", "Discriminacao", 1, 2000, 1, S.Discriminacao);
  No(tcxDecimal2, "#28", "ValorCargaTributaria", 1, 15, 0, S.ValorCargaTributaria);
  No(tcxDecimal4, "#29", "PercentualCargaTributaria", 1, 5, 0, S.PercentualCargaTributaria);
  No(tcxTexto, "#30", "FonteCargaTributaria", 1, 10, 0, S.FonteCargaTributaria);
  No(tcxTexto, "#31", "CodigoCEI", 1, 12, 0, N.ConstrucaoCivil.CodigoCEI);
  No(tcxTexto, "#32", "MatriculaObra", 1, 12, 0, N.ConstrucaoCivil.MatriculaObra);
  // The place of service is stated only when the taxation is not one of the three local kinds
  // accepted by NoMunicipio.
  if (!NoMunicipio(N.TipoTributacaoRPS))
    No(tcxTexto, "#33", "MunicipioPrestacao", 1, 7, 0, S.CodigoMunicipio);
  No(tcxTexto, "#34", "NumeroEncapsulamento", 1, 12, 0, N.ConstrucaoCivil.NumeroEncapsulamento);
  No(tcxDecimal2, "#35", "ValorTotalRecebido", 1, 15, 0, S.ValorTotalRecebido);
  return true;
}

TElementoXml TNFSeW_ISSSaoPaulo::GeraChaveRPS() {
  TElementoXml Chave = CriaNo("ChaveRPS");
  // The three parts of the key share the id #2, so each is given its own description to tell them
  // apart.
  Chave.Adiciona(AdicionaNo(tcxTexto, "#2", "InscricaoPrestador", 1, 11, 1,
                            NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal,
                            "Inscrição Municipal"));
  Chave.Adiciona(AdicionaNo(tcxTexto, "#2", "SerieRPS", 1, 5, 1, NFSe.IdentificacaoRps.Serie,
                            "Serie do RPS"));
  Chave.Adiciona(AdicionaNo(tcxTexto, "#2", "NumeroRPS", 1, 12, 1, NFSe.IdentificacaoRps.Numero,
                            "Numero do RPS"));
  return Chave;
}

TElementoXml TNFSeW_ISSSaoPaulo::GeraCPFCNPJTomador() {
  const std::string& Documento = NFSe.Tomador.IdentificacaoTomador.CpfCnpj;
  // The test is made on the digits, so a document holding just punctuation, such as an unfilled
  // input mask, counts as missing and no group is created.
  if (SomenteDigitos(Documento).empty()) return {};
  TElementoXml Grupo = CriaNo("CPFCNPJTomador");
  Grupo.Adiciona(GeraCnpjCpf("#17", "#17", Documento, true, true));
  return Grupo;
}

TElementoXml TNFSeW_ISSSaoPaulo::GeraCPFCNPJIntermediario() {
  const std::string& Documento = NFSe.Intermediario.Identificacao.CpfCnpj;
  // This empty result is what makes GeraXml skip the whole intermediary block.
  if (SomenteDigitos(Documento).empty()) return {};
  TElementoXml Grupo = CriaNo("CPFCNPJIntermediario");
  Grupo.Adiciona(GeraCnpjCpf("#23", "#23", Documento, true, true));
  return Grupo;
}

TElementoXml TNFSeW_ISSSaoPaulo::GeraEnderecoTomador() {
  const TEndereco& E = NFSe.Tomador.Endereco;
  TElementoXml Endereco = CriaNo("EnderecoTomador");
  // All address fields share the id #21 and a minimum length of 1, so only the tag, the maximum
  // length and the value vary between calls.
  const auto No = [&](const char* Tag, int Max, const std::string& Valor) {
    Endereco.Adiciona(AdicionaNo(tcxTexto, "#21", Tag, 1, Max, 0, Valor));
  };
  No("TipoLogradouro", 10, E.TipoLogradouro);
  No("Logradouro", 50, E.Endereco);
  No("NumeroEndereco", 9, E.Numero);
  No("ComplementoEndereco", 30, E.Complemento);
  No("Bairro", 50, E.Bairro);
  // Cidade carries the municipality's code, not its name. LeEndereco reads it back the same way
  // and looks the name up.
  No("Cidade", 10, E.CodigoMunicipio);
  No("UF", 2, E.UF);
  No("CEP", 8, SomenteDigitos(E.CEP));
  return Endereco;
}

// Reader.

std::string TNFSeR_ISSSaoPaulo::Texto(TElementoXml Raiz, const char* Nome) const {
  return Utf8::Apara(Raiz.FilhoLocal(Nome).Texto());
}

double TNFSeR_ISSSaoPaulo::Decimal(TElementoXml Raiz, const char* Nome) const {
  // Every number is read with four decimals, including money. Rates need them: 0.025 cut to two
  // decimals would lose the half percent.
  const TValorCampoXml Valor = LeConteudo(Raiz.FilhoLocal(Nome), tcxDecimal4);
  const auto* D = std::get_if<double>(&Valor);
  // A missing or unreadable element gives 0, so callers cannot tell it from a written zero.
  return D ? *D : 0;
}

TTipoTributacaoRPS TNFSeR_ISSSaoPaulo::Tributacao(const std::string& Letra) const {
  bool Ok = false;
  // Without a provider there is no table to decode the letter, and taxation in the municipality is
  // assumed.
  return Provider ? Provider->DecodificaTipoTributacaoRPS(Ok, Letra)
                  : TTipoTributacaoRPS::ttTribnoMun;
}

bool TNFSeR_ISSSaoPaulo::LeXml() {
  // An issued note needs both conditions: a root other than RPS and the text NFe somewhere in the
  // file. Everything else goes to LeXmlRps.
  const TElementoXml Raiz = AbreDocumento();
  // An RPS stays an RPS whatever its description says.
  const bool EhNota = Raiz.NomeLocal() != "RPS" && Arquivo.find("NFe") != std::string::npos;
  tpXML = EhNota ? TTipoXmlNFSe::txmlNFSe : TTipoXmlNFSe::txmlRPS;
  const bool Ok = EhNota ? LeXmlNFSe(Raiz) : LeXmlRps(Raiz);
  // The tree is released only after the chosen reader returns, because Raiz and all elements taken
  // from it belong to that tree.
  Documento.reset();
  return Ok;
}

void TNFSeR_ISSSaoPaulo::LeCodigoServico(const std::string& Codigo) {
  TDadosServico& S = NFSe.Servico;
  S.ItemListaServico = Codigo;
  const std::string Digitos = SomenteDigitos(Codigo);
  // At most nine digits are parsed, which keeps the value and the multiplication below far from
  // the 64-bit limit.
  int64_t N = Digitos.empty() ? 0 : TentaLeInteiroEstrito(Digitos.substr(0, 9)).value_or(0);
  // A code below 100 names just the group, so the first item of that group is assumed: 7 becomes
  // 701, then 0701, and is stored as 00701. A full code such as 2660 passes unchanged and is
  // stored as 02660.
  if (N < 100) N = N * 100 + 1;
  const std::string Item = CompletaEsquerda(std::to_string(N), 4, '0');
  S.ItemListaServico = "0" + Item;
  // The description is looked up with the four-digit form, without the extra leading zero stored
  // in ItemListaServico.
  S.xItemListaServico = DescricaoItemServico(Item);
}

void TNFSeR_ISSSaoPaulo::LeChaveNFe(TElementoXml Raiz) {
  const TElementoXml Chave = Raiz.FilhoLocal("ChaveNFe");
  // Without the key group the note keeps the values it already had, instead of having them
  // cleared.
  if (!Chave) return;
  NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal = Texto(Chave, "InscricaoPrestador");
  NFSe.Numero = Texto(Chave, "NumeroNFe");
  NFSe.CodigoVerificacao = Texto(Chave, "CodigoVerificacao");
}

void TNFSeR_ISSSaoPaulo::LeChaveRPS(TElementoXml Raiz) {
  const TElementoXml Chave = Raiz.FilhoLocal("ChaveRPS");
  if (!Chave) return;
  TIdentificacaoRps& Rps = NFSe.IdentificacaoRps;
  // LeXmlNFSe calls this after LeChaveNFe, so when both keys are present the registration from the
  // RPS key is the one that remains.
  NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal = Texto(Chave, "InscricaoPrestador");
  Rps.Numero = Texto(Chave, "NumeroRPS");
  Rps.Serie = Texto(Chave, "SerieRPS");
  Rps.Tipo = TTipoRps::trRPS;
  // An identifier is made up only when the note has none: number 123 with series A gives 123A.
  if (NFSe.InfID.ID.empty()) NFSe.InfID.ID = SomenteDigitos(Rps.Numero) + Rps.Serie;
}

void TNFSeR_ISSSaoPaulo::LeCPFCNPJPrestador(TElementoXml Raiz) {
  // When the group is missing the document already in the note is kept. The customer and
  // intermediary versions below behave the same way.
  if (const TElementoXml Grupo = Raiz.FilhoLocal("CPFCNPJPrestador"))
    NFSe.Prestador.IdentificacaoPrestador.CpfCnpj = LeCnpjCpf(Grupo);
}

void TNFSeR_ISSSaoPaulo::LeCPFCNPJTomador(TElementoXml Raiz) {
  if (const TElementoXml Grupo = Raiz.FilhoLocal("CPFCNPJTomador"))
    NFSe.Tomador.IdentificacaoTomador.CpfCnpj = LeCnpjCpf(Grupo);
}

void TNFSeR_ISSSaoPaulo::LeCPFCNPJIntermediario(TElementoXml Raiz) {
  if (const TElementoXml Grupo = Raiz.FilhoLocal("CPFCNPJIntermediario"))
    NFSe.Intermediario.Identificacao.CpfCnpj = LeCnpjCpf(Grupo);
}

namespace {

// The address group's fields, then the municipality's name and, when the
// group has none, its state from the city table.
void LeEndereco(const TNFSeRClass& Leitor, TElementoXml Grupo, TEndereco& E) {
  const auto T = [&](const char* Nome) { return Utf8::Apara(Grupo.FilhoLocal(Nome).Texto()); };
  E.TipoLogradouro = T("TipoLogradouro");
  E.Endereco = T("Logradouro");
  E.Numero = T("NumeroEndereco");
  E.Complemento = T("ComplementoEndereco");
  E.Bairro = T("Bairro");
  E.CodigoMunicipio = T("Cidade");
  E.UF = T("UF");
  E.CEP = T("CEP");
  std::string UF, Nome;
  // A missing or non-numeric code reaches the lookup as 0. The two strings are passed by reference
  // to receive the state and the name.
  Leitor.LeUFNomeMunicipio(InteiroOuZero(E.CodigoMunicipio), UF, Nome);
  E.xMunicipio = Nome;
  // The state written in the document takes precedence over the one from the table.
  if (E.UF.empty()) E.UF = UF;
}

}  // namespace

void TNFSeR_ISSSaoPaulo::LeEnderecoPrestador(TElementoXml Raiz) {
  if (const TElementoXml Grupo = Raiz.FilhoLocal("EnderecoPrestador"))
    LeEndereco(*this, Grupo, NFSe.Prestador.Endereco);
}

void TNFSeR_ISSSaoPaulo::LeEnderecoTomador(TElementoXml Raiz) {
  if (const TElementoXml Grupo = Raiz.FilhoLocal("EnderecoTomador"))
    LeEndereco(*this, Grupo, NFSe.Tomador.Endereco);
}

bool TNFSeR_ISSSaoPaulo::LeXmlNFSe(TElementoXml NFe) {
  TNFSe& N = NFSe;
  // This is the moment of reading, not a date taken from the document.
  N.dhRecebimento = Agora();
  // Set first so that a note loaded again loses an earlier cancelled status unless the document
  // still says C.
  N.SituacaoNfse = TStatusNFSe::snNormal;
  N.NumeroLote = Texto(NFe, "NumeroLote");
  N.DataEmissao = ComoData(LeConteudo(NFe.FilhoLocal("DataEmissaoNFe"), tcxDataHora));
  N.DataEmissaoRps = ComoData(LeConteudo(NFe.FilhoLocal("DataEmissaoRPS"), tcxData));
  N.Competencia = N.DataEmissao;
  if (Texto(NFe, "StatusNFe") == "C") {
    N.SituacaoNfse = TStatusNFSe::snCancelado;
    N.NfseCancelamento.DataHora =
        ComoData(LeConteudo(NFe.FilhoLocal("DataCancelamento"), tcxDataHora));
  }
  N.TipoTributacaoRPS = Tributacao(Texto(NFe, "TributacaoNFe"));
  N.OptanteSimplesNacional =
      Texto(NFe, "OpcaoSimples") == "0" ? TnfseSimNao::snNao : TnfseSimNao::snSim;
  LeCodigoServico(Texto(NFe, "CodigoServico"));
  TDadosServico& S = N.Servico;
  // The marks are turned back into line breaks before LeItensDiscriminacao, which takes no
  // argument and works on the description stored here.
  S.Discriminacao = QuebrasDaMarca(Texto(NFe, "Discriminacao"), QuebradeLinha);
  LeItensDiscriminacao();

  TValores& V = S.Valores;
  V.ValorServicos = Decimal(NFe, "ValorServicos");
  V.BaseCalculo = V.ValorServicos;
  // The XML holds a fraction and the note a percentage, so 0.05 becomes 5. It undoes what
  // AliquotaFracao does when writing.
  V.Aliquota = Decimal(NFe, "AliquotaServicos") * 100;
  V.ValorIss = Decimal(NFe, "ValorISS");
  V.ValorPis = Decimal(NFe, "ValorPIS");
  V.ValorCofins = Decimal(NFe, "ValorCOFINS");
  V.ValorInss = Decimal(NFe, "ValorINSS");
  V.ValorIr = Decimal(NFe, "ValorIR");
  V.ValorCsll = Decimal(NFe, "ValorCSLL");
  // Here the tax counts as withheld unless the text is exactly false, whereas LeXmlRps requires
  // exactly true. An absent element therefore reads differently in the two paths.
  V.IssRetido = Texto(NFe, "ISSRetido") == "false" ? TnfseSituacaoTributaria::stNormal
                                                     : TnfseSituacaoTributaria::stRetencao;
  // With services of 1000.00, PIS 6.50, COFINS 30.00, IR 15.00 and CSLL 10.00, the federal total
  // is 61.50 and the net value is 938.50 if the other deductions are zero.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  V.ValorLiquidoNfse = V.ValorServicos - (V.RetencoesFederais + V.ValorDeducoes +
                                          V.ValorIssRetido + V.DescontoCondicionado +
                                          V.DescontoIncondicionado);
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  // The issued note's own value group repeats these figures, so it is filled only after the net
  // value has been calculated.
  N.ValoresNfse.ValorLiquidoNfse = V.ValorLiquidoNfse;
  N.ValoresNfse.BaseCalculo = V.BaseCalculo;
  N.ValoresNfse.Aliquota = V.Aliquota;
  N.ValoresNfse.ValorIss = V.ValorIss;

  N.Prestador.RazaoSocial = Texto(NFe, "RazaoSocialPrestador");
  N.Prestador.Contato.Email = Texto(NFe, "EmailPrestador");
  N.Tomador.RazaoSocial = Texto(NFe, "RazaoSocialTomador");
  N.Tomador.Contato.Email = Texto(NFe, "EmailTomador");
  // The RPS key has to follow the NFe key, as both write the provider's registration and the later
  // one wins.
  LeChaveNFe(NFe);
  LeChaveRPS(NFe);
  LeCPFCNPJPrestador(NFe);
  LeEnderecoPrestador(NFe);
  LeEnderecoTomador(NFe);
  LeCPFCNPJTomador(NFe);

  using enum TTipoTributacaoRPS;
  const TTipoTributacaoRPS Tipo = N.TipoTributacaoRPS;
  const bool Local = Tipo == ttTribnoMun || Tipo == ttTribnoMunIsento ||
                     Tipo == ttTribnoMunImune || Tipo == ttTribnoMunSuspensa;
  // Local taxation falls due in the provider's municipality and the remaining kinds in the
  // customer's. Both addresses must have been read by this point, or the code would be 0.
  S.MunicipioIncidencia = InteiroOuZero(Local ? N.Prestador.Endereco.CodigoMunicipio
                                              : N.Tomador.Endereco.CodigoMunicipio);
  S.CodigoMunicipio = Texto(NFe, "MunicipioPrestacao");
  // A note that names no place of service is taken as performed in the provider's municipality.
  if (S.CodigoMunicipio.empty()) S.CodigoMunicipio = N.Prestador.Endereco.CodigoMunicipio;
  N.ConstrucaoCivil.NumeroEncapsulamento = Texto(NFe, "NumeroEncapsulamento");
  S.ValorTotalRecebido = Decimal(NFe, "ValorTotalRecebido");
  // Runs last, when the note number, verification code and registration are already in place.
  MontaLinkNFSe();
  return true;
}

bool TNFSeR_ISSSaoPaulo::LeXmlRps(TElementoXml Rps) {
  TNFSe& N = NFSe;
  N.Assinatura = Texto(Rps, "Assinatura");
  N.DataEmissao = ComoData(LeConteudo(Rps.FilhoLocal("DataEmissao"), tcxData));
  // Just N means a normal RPS. The writer produces only N and C, so its own output is read back to
  // the same status.
  N.StatusRps = Texto(Rps, "StatusRPS") == "N" ? TStatusRPS::srNormal : TStatusRPS::srCancelado;
  N.TipoTributacaoRPS = Tributacao(Texto(Rps, "TributacaoRPS"));
  LeChaveRPS(Rps);

  TDadosServico& S = N.Servico;
  // The code is kept exactly as written, without the expansion that LeCodigoServico applies to
  // issued notes.
  S.ItemListaServico = Texto(Rps, "CodigoServico");
  S.Discriminacao = QuebrasDaMarca(Texto(Rps, "Discriminacao"), QuebradeLinha);
  LeItensDiscriminacao();
  S.ValorCargaTributaria = Decimal(Rps, "ValorCargaTributaria");
  S.PercentualCargaTributaria = Decimal(Rps, "PercentualCargaTributaria");
  S.FonteCargaTributaria = Texto(Rps, "FonteCargaTributaria");
  // The writer omits this element for local taxation, and InteiroOuZero then gives 0.
  S.MunicipioIncidencia = InteiroOuZero(Texto(Rps, "MunicipioPrestacao"));
  S.ValorTotalRecebido = Decimal(Rps, "ValorTotalRecebido");

  TValores& V = S.Valores;
  V.ValorServicos = Decimal(Rps, "ValorServicos");
  V.ValorDeducoes = Decimal(Rps, "ValorDeducoes");
  V.ValorPis = Decimal(Rps, "ValorPIS");
  V.ValorCofins = Decimal(Rps, "ValorCOFINS");
  V.ValorInss = Decimal(Rps, "ValorINSS");
  V.ValorIr = Decimal(Rps, "ValorIR");
  V.ValorCsll = Decimal(Rps, "ValorCSLL");
  // Converted from fraction to percentage as in LeXmlNFSe: 0.025 becomes 2.5.
  V.Aliquota = Decimal(Rps, "AliquotaServicos") * 100;
  V.IssRetido = Texto(Rps, "ISSRetido") == "true" ? TnfseSituacaoTributaria::stRetencao
                                                    : TnfseSituacaoTributaria::stNormal;

  TDadosTomador& T = N.Tomador;
  LeCPFCNPJTomador(Rps);
  T.RazaoSocial = Texto(Rps, "RazaoSocialTomador");
  T.IdentificacaoTomador.InscricaoMunicipal = Texto(Rps, "InscricaoMunicipalTomador");
  T.IdentificacaoTomador.InscricaoEstadual = Texto(Rps, "InscricaoEstadualTomador");
  T.Contato.Email = Texto(Rps, "EmailTomador");
  LeEnderecoTomador(Rps);

  TDadosIntermediario& I = N.Intermediario;
  // The fields after the document are read even when there is no intermediary; they then come out
  // empty and the retention flag becomes snNao.
  LeCPFCNPJIntermediario(Rps);
  I.Identificacao.InscricaoMunicipal = Texto(Rps, "InscricaoMunicipalIntermediario");
  I.Contato.Email = Texto(Rps, "EmailIntermediario");
  I.IssRetido =
      Texto(Rps, "ISSRetidoIntermediario") == "true" ? TnfseSimNao::snSim : TnfseSimNao::snNao;

  N.ConstrucaoCivil.CodigoCEI = Texto(Rps, "CodigoCEI");
  N.ConstrucaoCivil.MatriculaObra = Texto(Rps, "MatriculaObra");
  N.ConstrucaoCivil.NumeroEncapsulamento = Texto(Rps, "NumeroEncapsulamento");
  return true;
}

}  // namespace NFSe
