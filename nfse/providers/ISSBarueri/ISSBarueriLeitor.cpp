/*
 * Fills one note either from NFS-e XML or from the municipality's fixed-width return file. LeXml
 * clears the note, then picks the path by looking for known XML tags in the text; anything else is
 * taken as a return file. The XML path walks named groups and throws when a required one is
 * absent, while the return file path dispatches on the first character of each line and tolerates
 * blank or bad fields. The lines build on each other: the detail line comes before the service
 * lines, and those before the tax values.
 */
#include "nfse/providers/ISSBarueri/ISSBarueriLayout.h"

#include <cstdint>
#include <optional>
#include <string>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

// An empty text reads as the integer 0.
double Decimal(TElementoXml Pai, const char* Nome) {
  // The parsed value is a variant; whenever it does not hold a double, as with an empty text, the
  // result is 0. An absent field and a zero therefore look the same to the caller.
  const TValorCampoXml Valor = LeConteudoTipado(Nome, TextoDoFilho(Pai, Nome), tcxDecimal2);
  const double* Lido = std::get_if<double>(&Valor);
  return Lido ? *Lido : 0;
}

// Gives 0 when the field is absent or does not read as a date and time.
TDateTime DataHora(TElementoXml Pai, const char* Nome) {
  const TValorCampoXml Valor = LeConteudoTipado(Nome, TextoDoFilho(Pai, Nome), tcxDataHora);
  const TDataHoraCampoXml* Lida = std::get_if<TDataHoraCampoXml>(&Valor);
  return Lida ? Lida->Valor : 0;
}

// A group the reading needs; its absence is reported by name.
TElementoXml Exige(TElementoXml Pai, const char* Nome) {
  // An empty parent is accepted and reported as the absence of the child.
  const TElementoXml No = Pai ? Pai.FilhoLocal(Nome) : TElementoXml();
  if (!No) throw EVEZuNFSeException(std::string("Grupo obrigatório não encontrado: ") + Nome);
  return No;
}

// The first child of the two names that exists.
TElementoXml Um(TElementoXml Pai, const char* Nome, const char* Alternativo) {
  // The result may still be empty when neither name exists, so the caller has to test it.
  const TElementoXml No = Pai.FilhoLocal(Nome);
  return No ? No : Pai.FilhoLocal(Alternativo);
}

// Digits only: a sign, a blank inside or a decimal separator gives no value. Callers choose their
// own default through value_or.
std::optional<int64_t> Numero(const std::string& Texto) {
  if (Texto.empty() || SomenteDigitos(Texto) != Texto) return std::nullopt;
  return TentaLeInteiroEstrito(Texto);
}

}  // namespace

// Copia counts from 0 and takes a length, so columns 7 to 12 become start 6 and length 6. The
// trimming means a field filled with blanks comes back empty.
std::string ColunaBarueri(const std::string& Linha, size_t Inicio, size_t Fim) {
  return Utf8::Apara(Utf8::Copia(Linha, Inicio - 1, Fim - Inicio + 1));
}

TDateTime DataBarueri(const std::string& Data, const std::string& Hora) {
  // The digit test must come before the std::stoi calls, which throw on text that is not a number.
  if (Data.size() != 8 || !Numero(Data) || Data.starts_with("0000")) return 0;
  const int Ano = std::stoi(Data.substr(0, 4)), Mes = std::stoi(Data.substr(4, 2)),
            Dia = std::stoi(Data.substr(6, 2));
  TDateTime Resultado = 0;
  if (!TryEncodeDate(Ano, Mes, Dia, Resultado)) return 0;
  // A time that is not exactly six digits is ignored and the date stands alone; "143000" adds
  // 14:30:00.
  if (Hora.size() == 6 && Numero(Hora))
    Resultado += EncodeTime(std::stoi(Hora.substr(0, 2)), std::stoi(Hora.substr(2, 2)),
                            std::stoi(Hora.substr(4, 2)), 0);
  return Resultado;
}

bool TNFSeR_ISSBarueri::LeXml() {
  // Set before either path runs, because both use it to restore the line breaks of the
  // descriptions.
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  if (Arquivo.empty()) throw EVEZuNFSeException("Arquivo XML não carregado.");
  CarregaTabelaServicos();
  // Clears what an earlier load left; the service items in particular are appended, so they would
  // otherwise pile up.
  NFSe.Limpa();
  tpXML = EhNFSe(Arquivo) ? TTipoXmlNFSe::txmlNFSe : TTipoXmlNFSe::txmlRPS;
  // A note cut from an answer may carry the answer's namespace: "<CompNfe xmlns=...>".
  if (Arquivo.find("<ConsultarNfeServPrestadoResposta") != std::string::npos ||
      Arquivo.find("<CompNfe>") != std::string::npos ||
      Arquivo.find("<CompNfe ") != std::string::npos)
    LeXmlNota();
  else
    LeArquivoRetorno();
  return true;
}

// XML.

void TNFSeR_ISSBarueri::LeXmlNota() {
  // The return file's fixed widths are not touched by the XML clean-up.
  LeArquivo();
  // The tree belongs to Documento, so it is released only after LeInfNfe has finished with its
  // elements.
  const TElementoXml Raiz = Documento->Raiz();
  if (!Raiz) {
    Documento.reset();
    throw EVEZuNFSeException("Arquivo XML vazio.");
  }
  TElementoXml Nota;
  // Two shapes lead to the same note group: the answer downloaded by link wraps it in
  // ListaNfeServPrestado, while a CompNfe taken from the query of received notes has Nfe and
  // InfNFe directly.
  if (const TElementoXml Lista = Raiz.FilhoLocal("ListaNfeServPrestado"))
    Nota =
        Exige(Exige(Exige(Lista, "CompNfeServPrestado"), "NfeServPrestado"), "InfNfeServPrestado");
  else
    Nota = Exige(Exige(Raiz, "Nfe"), "InfNFe");
  LeInfNfe(Nota);
  Documento.reset();
}

void TNFSeR_ISSBarueri::LeInfNfe(TElementoXml No) {
  TNFSe& N = NFSe;
  TDadosServico& S = N.Servico;
  TValores& V = S.Valores;
  // Assumed normal until the cancellation group at the end shows otherwise.
  N.SituacaoNfse = TStatusNFSe::snNormal;
  N.Numero = TextoDoFilho(No, "NumeroNfe");
  N.SeriePrestacao = TextoDoFilho(No, "SerieNfe");
  N.CodigoVerificacao = TextoDoFilho(No, "CodigoVerificacao");
  N.DataEmissao = DataHora(No, "DataEmissao");

  const TElementoXml Valores = Exige(No, "ValoresNfe");
  V.BaseCalculo = Decimal(Valores, "BaseCalculo");
  V.Aliquota = Decimal(Valores, "Aliquota");
  V.ValorIss = Decimal(Valores, "ValorIss");
  V.ValorLiquidoNfse = Decimal(Valores, "ValorLiquidoNfe");

  const TElementoXml Prestador = Exige(No, "PrestadorServico");
  N.Prestador.RazaoSocial = TextoDoFilho(Prestador, "RazaoSocial");
  const TElementoXml IdPrestador = Exige(Prestador, "IdentificacaoPrestador");
  N.Prestador.IdentificacaoPrestador.InscricaoMunicipal =
      TextoDoFilho(IdPrestador, "InscricaoMunicipal");
  // The document group is optional, unlike the identification around it, and just its Cnpj is read
  // for the provider of the service.
  if (const TElementoXml Doc = IdPrestador.FilhoLocal("CpfCnpj"))
    N.Prestador.IdentificacaoPrestador.CpfCnpj = TextoDoFilho(Doc, "Cnpj");
  const TElementoXml EndPrestador = Exige(Prestador, "Endereco");
  TEndereco& EP = N.Prestador.Endereco;
  EP.Endereco = TextoDoFilho(EndPrestador, "Endereco");
  EP.Numero = TextoDoFilho(EndPrestador, "NumeroEndereco");
  EP.Bairro = TextoDoFilho(EndPrestador, "Bairro");
  EP.CEP = TextoDoFilho(EndPrestador, "Cep");
  EP.UF = TextoDoFilho(EndPrestador, "Uf");
  EP.xMunicipio = TextoDoFilho(EndPrestador, "Cidade");

  // The declaration comes under one of two names, each with its own inner group. If neither is
  // present, the error names DeclaracaoPrestacaoServico.
  TElementoXml Declaracao =
      No.FilhoLocal("DeclaracaoServicoPrestado")
          ? Exige(No.FilhoLocal("DeclaracaoServicoPrestado"), "InfDeclaracaoServicoPrestado")
          : Exige(Exige(No, "DeclaracaoPrestacaoServico"), "InfDeclaracaoPrestacaoServico");
  N.Competencia = DataHora(Declaracao, "Competencia");
  const TElementoXml Rps = Exige(Declaracao, "Rps");
  N.IdentificacaoRps.Tipo = TTipoRps::trRPS;
  N.DataEmissaoRps = DataHora(Rps, "DataEmissao");
  const TElementoXml IdRps = Exige(Rps, "IdentificacaoRps");
  N.IdentificacaoRps.Numero = TextoDoFilho(IdRps, "Numero");
  N.IdentificacaoRps.Serie = TextoDoFilho(IdRps, "Serie");

  // This group also has two names, but Um does not throw, hence the test that follows.
  const TElementoXml Servico = Um(Declaracao, "ServicoPrestado", "Servico");
  if (!Servico) throw EVEZuNFSeException("Grupo obrigatório não encontrado: Servico");
  S.CodigoMunicipio = TextoDoFilho(Servico, "CodigoServico");
  S.Descricao = QuebrasDaMarca(TextoDoFilho(Servico, "DescricaoServico"), QuebradeLinha);
  S.Discriminacao = QuebrasDaMarca(TextoDoFilho(Servico, "Discriminacao"), QuebradeLinha);
  LeItensDiscriminacao();
  N.InformacoesComplementares = TextoDoFilho(Servico, "ObservacaoLocalTributado");
  bool Ok = false;
  // Decoding needs the provider's tables; without a provider the field keeps the value it had
  // after Limpa.
  if (Provider)
    V.IssRetido = Provider->DecodificaSituacaoTributaria(Ok, TextoDoFilho(Servico, "IssRetido"));
  // The amounts are in a group of their own or directly in the service group, and the reads below
  // work for both.
  TElementoXml ValoresServico = Servico.FilhoLocal("ValoresServicoPrestado");
  if (!ValoresServico) ValoresServico = Servico;
  // ValorIss and Aliquota were already taken from ValoresNfe; the values of the service
  // declaration replace them.
  V.ValorIss = Decimal(ValoresServico, "ValorIss");
  V.Aliquota = Decimal(ValoresServico, "Aliquota");
  V.ValorServicos = Decimal(ValoresServico, "ValorServicos");
  V.ValorPis = Decimal(ValoresServico, "ValorPis");
  V.ValorCofins = Decimal(ValoresServico, "ValorCofins");
  V.ValorIr = Decimal(ValoresServico, "ValorIr");
  V.ValorCsll = Decimal(ValoresServico, "ValorCsll");
  V.ValorTotalTributos = Decimal(ValoresServico, "ValTotTributos");
  // Both totals have to follow the reads above. With PIS 6.50, COFINS 30.00, IR 15.00, CSLL 10.00
  // and no INSS, the federal total is 61.50.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  // An invoice gives a single instalment; a payment form that is not an integer becomes 0.
  if (const TElementoXml Fatura = Servico.FilhoLocal("Fatura")) {
    N.FormaPagamento = static_cast<int32_t>(
        TentaLeInteiroEstrito(TextoDoFilho(Fatura, "FormaPagamentoFatura")).value_or(0));
    TParcelasCollectionItem& Parcela = N.CondicaoPagamento.Parcelas.AdicionaItem();
    Parcela.Parcela = TextoDoFilho(Fatura, "NumeroFatura");
    Parcela.Valor = Decimal(Fatura, "ValorFatura");
  }

  const TElementoXml Tomador = Exige(Declaracao, "TomadorServico");
  TDadosTomador& T = N.Tomador;
  T.RazaoSocial = TextoDoFilho(Tomador, "RazaoSocial");
  const TElementoXml IdTomador = Exige(Tomador, "IdentificacaoTomador");
  T.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(IdTomador, "InscricaoMunicipal");
  if (const TElementoXml Doc = IdTomador.FilhoLocal("CpfCnpj")) {
    T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(Doc, "Cnpj");
    // The taker may be a person: the Cpf is tried only when the Cnpj is empty.
    if (T.IdentificacaoTomador.CpfCnpj.empty())
      T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(Doc, "Cpf");
  }
  T.Contato.Email = TextoDoFilho(Exige(Tomador, "Contato"), "Email");
  const TElementoXml EndTomador = Exige(Tomador, "Endereco");
  TEndereco& ET = T.Endereco;
  ET.Endereco = TextoDoFilho(EndTomador, "Endereco");
  ET.Numero = TextoDoFilho(EndTomador, "NumeroEndereco");
  ET.Complemento = TextoDoFilho(EndTomador, "ComplementoEndereco");
  ET.Bairro = TextoDoFilho(EndTomador, "Bairro");
  ET.CEP = TextoDoFilho(EndTomador, "Cep");
  ET.UF = TextoDoFilho(EndTomador, "Uf");
  ET.xMunicipio = TextoDoFilho(EndTomador, "Cidade");
  if (Provider)
    N.RegimeEspecialTributacao = Provider->DecodificaRegimeEspecialTributacao(
        Ok, TextoDoFilho(Declaracao, "RegimeEspecialTributacao"));

  // The group alone does not cancel the note. With an empty DataCancelamento, Sucesso stays false
  // and the status remains normal.
  if (const TElementoXml Cancelamento = No.FilhoLocal("CancelamentoNFe")) {
    N.NfseCancelamento.Sucesso = false;
    if (!TextoDoFilho(Cancelamento, "DataCancelamento").empty()) {
      N.NfseCancelamento.Sucesso = true;
      N.NfseCancelamento.DataHora = DataHora(Cancelamento, "DataCancelamento");
      N.MotivoCancelamento = TextoDoFilho(Cancelamento, "MotivoCancelamento");
      N.SituacaoNfse = TStatusNFSe::snCancelado;
    }
  }
  MontaLinkNFSe();
}

// Return file.

void TNFSeR_ISSBarueri::LeArquivoRetorno() {
  // Works on a copy, so Arquivo keeps its own line endings.
  std::string Texto = Arquivo;
  TrocaTodos(Texto, "\r\n", "\n");
  size_t Inicio = 0;
  // A text ending in a line break gives one last empty line, which is skipped below. Inicio always
  // moves past Fim, so the loop ends when it exceeds the size.
  while (Inicio <= Texto.size()) {
    size_t Fim = Texto.find('\n', Inicio);
    if (Fim == std::string::npos) Fim = Texto.size();
    const std::string Linha = Texto.substr(Inicio, Fim - Inicio);
    Inicio = Fim + 1;
    if (Linha.empty()) continue;
    // The first character is the record type. Unknown types, among them the "9" that the provider
    // also scans for faults, are passed over without an error.
    switch (Linha[0]) {
      case '1': {
        NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal = ColunaBarueri(Linha, 2, 8);
        const size_t Marca = Linha.find("PMB002");
        if (Marca != std::string::npos)
          NFSe.IdentificacaoRps.Numero = Utf8::Apara(Linha.substr(Marca + 6));
        break;
      }
      case '2':
        LeDetalheRetorno(Linha);
        break;
      case '3':
        LeItemServicoRetorno(Linha);
        break;
      case '4':
        LeValorRetorno(Linha);
        break;
      default:
        break;
    }
  }
}

void TNFSeR_ISSBarueri::LeDetalheRetorno(const std::string& Linha) {
  TNFSe& N = NFSe;
  // Columns 2 to 54 and 94 to 107 are also cut in TrataRetornoConsultaLoteRps, so a change of
  // layout has to be made in both places.
  N.Numero = ColunaBarueri(Linha, 7, 12);
  N.DataEmissao = DataBarueri(ColunaBarueri(Linha, 13, 20), ColunaBarueri(Linha, 21, 26));
  N.CodigoVerificacao = ColunaBarueri(Linha, 27, 50);
  N.IdentificacaoRps.Serie = ColunaBarueri(Linha, 51, 54);
  N.IdentificacaoRps.Numero = ColunaBarueri(Linha, 55, 64);
  bool Ok = false;
  if (Provider)
    N.TipoTributacaoRPS = Provider->DecodificaTipoTributacaoRPS(Ok, ColunaBarueri(Linha, 65, 65));
  // Must be set before the service lines are read, as LeItemServicoRetorno tests it. Anything but
  // "S" means not withheld.
  N.Servico.Valores.IssRetido = ColunaBarueri(Linha, 66, 66) == "S"
                                    ? TnfseSituacaoTributaria::stRetencao
                                    : TnfseSituacaoTributaria::stNormal;
  N.SituacaoNfse =
      ColunaBarueri(Linha, 67, 67) == "C" ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
  // The cancellation date is read apart from the "C" mark in column 67, so either can be present
  // without the other.
  const std::string Cancelamento = ColunaBarueri(Linha, 68, 75);
  if (!Cancelamento.empty()) {
    N.NfseCancelamento.Sucesso = true;
    N.NfseCancelamento.DataHora = DataBarueri(Cancelamento);
  }
  TDadosTomador& T = N.Tomador;
  T.IdentificacaoTomador.CpfCnpj = ColunaBarueri(Linha, 94, 107);
  T.RazaoSocial = ColunaBarueri(Linha, 108, 207);
  T.Endereco.Endereco = ColunaBarueri(Linha, 208, 307);
  T.Endereco.Numero = ColunaBarueri(Linha, 308, 316);
  T.Endereco.Complemento = ColunaBarueri(Linha, 317, 336);
  T.Endereco.Bairro = ColunaBarueri(Linha, 337, 376);
  T.Endereco.xMunicipio = ColunaBarueri(Linha, 377, 416);
  T.Endereco.UF = ColunaBarueri(Linha, 417, 418);
  T.Endereco.CEP = ColunaBarueri(Linha, 419, 426);
  T.Endereco.xPais = ColunaBarueri(Linha, 427, 476);
  T.Contato.Email = ColunaBarueri(Linha, 477, 628);
  N.Servico.Discriminacao = ColunaBarueri(Linha, 629, 1628);
  // The file stays on one line per record by writing breaks as "|": "a|b" becomes "a", CR LF, "b".
  TrocaTodos(N.Servico.Discriminacao, "|", "\r\n");
}

void TNFSeR_ISSBarueri::LeItemServicoRetorno(const std::string& Linha) {
  TDadosServico& S = NFSe.Servico;
  TItemServicoCollectionItem& Item = S.ItemServico.AdicionaItem();
  // Whole units: "000003" is 3, and a blank or non-numeric quantity counts as 1 so that the item's
  // total is not wiped out.
  Item.Quantidade = static_cast<double>(Numero(ColunaBarueri(Linha, 2, 7)).value_or(1));
  const std::string Descricao = ColunaBarueri(Linha, 8, 67);
  Item.Descricao = QuebrasDaMarca(Descricao, QuebradeLinha);
  // The note keeps the raw text while the item has its break marks replaced. With several service
  // lines, the last one sets the note's description, code and rate.
  S.Descricao = Descricao;
  Item.ItemListaServico = ColunaBarueri(Linha, 68, 76);
  S.CodigoMunicipio = Item.ItemListaServico;
  // Amounts have two implied decimals: "000000000012550" is 125.50. Text that is not all digits
  // gives 0.
  Item.ValorUnitario = static_cast<double>(Numero(ColunaBarueri(Linha, 77, 91)).value_or(0)) / 100;
  // The rate has the same two implied decimals: "0250" is 2.50.
  Item.Aliquota = static_cast<double>(Numero(ColunaBarueri(Linha, 92, 95)).value_or(0)) / 100;
  S.Valores.Aliquota = Item.Aliquota;
  // Provisional: 3 units at 125.50 give 376.50, but a value line with a code other than 01 to 04
  // overwrites it.
  Item.ValorTotal = Item.Quantidade * Item.ValorUnitario;
  if (S.Valores.IssRetido == TnfseSituacaoTributaria::stRetencao)
    S.Valores.ValorIssRetido = Item.ValorISS;
}

void TNFSeR_ISSBarueri::LeValorRetorno(const std::string& Linha) {
  TDadosServico& S = NFSe.Servico;
  TValores& V = S.Valores;
  const std::string Codigo = ColunaBarueri(Linha, 2, 3);
  // Fifteen digits in cents, so "000000000001500" is 15.00; a blank or non-numeric field gives 0.
  const double Valor = static_cast<double>(Numero(ColunaBarueri(Linha, 4, 18)).value_or(0)) / 100;
  // The value lines do not say which item they belong to, so they go to the first one even when
  // the note has several. The pointer is null when no service line has come yet.
  TItemServicoCollectionItem* Item =
      S.ItemServico.Count() > 0 ? &S.ItemServico.PegaItem(0) : nullptr;
  // A value before any item sets the note's tax alone.
  if (Codigo == "01") {
    V.ValorIr = Valor;
    if (Item) Item->ValorIrrf = Valor;
  } else if (Codigo == "02") {
    V.ValorPis = Valor;
    if (Item) Item->ValorPis = Valor;
  } else if (Codigo == "03") {
    V.ValorCofins = Valor;
    if (Item) Item->ValorCofins = Valor;
  } else if (Codigo == "04") {
    V.ValorCsll = Valor;
    if (Item) Item->ValorCsll = Valor;
  } else if (Item) {
    Item->ValorTotal = Valor;
  }
}

}  // namespace NFSe
