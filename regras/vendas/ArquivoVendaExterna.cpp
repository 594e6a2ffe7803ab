/*
 * Turns a fixed-column sales file into a typed document in separate steps: LinhasDoArquivo decodes
 * the file into lines, RecusaArquivo gives the user a reason to turn them down, and LeArquivo
 * parses them. Each field is cut by TextoDoCampo, and TLinhaLida adds the conversion and the line
 * number for messages. LeArquivo checks the line count but not the tags, so RecusaArquivo has to
 * run first. A failed conversion throws, so no partial document is returned.
 */
#include "regras/vendas/ArquivoVendaExterna.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/base/DataDigitada.h"
#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoArquivo.h"

namespace VendaExterna {

namespace {

constexpr char MensagemArquivoIncompleto[] =
    "Arquivo incompleto: são necessárias as linhas da empresa, do cliente e do documento.";

// Quotes the field untrimmed, so the message shows what the columns really hold. Since it never
// returns, callers can use the value right after the check.
[[noreturn]] void FalhaConversao(size_t NumeroLinha, const TCampo& Campo, const std::string& Texto,
                                 const char* Esperado) {
  throw EConvertError("Linha " + std::to_string(NumeroLinha) + ", campo \"" + Campo.Nome + "\": \"" + Texto +
                      "\" não é " + Esperado + ".");
}

// One line of the file with its number (from 1), for the messages.
class TLinhaLida {
public:
  TLinhaLida(const std::vector<std::string>& Linhas, size_t Indice) : FLinha(Linhas[Indice]), FNumero(Indice + 1) {}

  std::string Texto(const TCampo& Campo) const { return TextoDoCampo(FLinha, Campo); }

  // Within the 32 bits of the columns it goes to.
  int Inteiro(const TCampo& Campo) const {
    const std::string Bruto = Texto(Campo);
    const std::string_view Aparado = Utf8::ParteAparada(Bruto);
    // A blank or missing field counts as 0 and is not an error.
    if (Aparado.empty()) return 0;
    const std::optional<int64_t> Valor = TentaLeInteiro64(Aparado);
    // Read in 64 bits first because a ten-digit field can exceed the column: 3000000000 is refused
    // here instead of being changed by the cast.
    if (!Valor || *Valor < INT32_MIN || *Valor > INT32_MAX) FalhaConversao(FNumero, Campo, Bruto, "um número inteiro");
    return static_cast<int>(*Valor);
  }

  // "," or "." as the decimal separator; with a "," every "." separates thousands.
  double Decimal(const TCampo& Campo) const {
    const std::string Bruto = Texto(Campo);
    std::string Numero(Utf8::ParteAparada(Bruto));
    if (Numero.empty()) return 0;
    // "1.234,50" becomes 1234.50, while "1.234" has no comma and keeps its point as the decimal
    // one.
    if (Numero.find(',') != std::string::npos) {
      std::erase(Numero, '.');
      for (char& C : Numero)
        if (C == ',') C = '.';
    }
    // Checked before LeReal so that a bad text ends in the message that names line and field; a
    // leading plus sign is refused too.
    if (Numero.starts_with('+') || !SeparaTextoDecimal(Numero)) FalhaConversao(FNumero, Campo, Bruto, "um número");
    return static_cast<double>(LeReal(Numero));
  }

  TDateTime Data(const TCampo& Campo) const { return TextoParaData(Texto(Campo)); }

  // Exactly as many hexadecimal digits as the field is wide.
  int Hexadecimal(const TCampo& Campo) const {
    // Not trimmed, unlike the numbers above: a blank inside the key fails as a digit.
    const std::string Bruto = Texto(Campo);
    int Valor = 0;
    for (const char C : Bruto) {
      int Digito = -1;
      if (C >= '0' && C <= '9') Digito = C - '0';
      else if (C >= 'A' && C <= 'F') Digito = C - 'A' + 10;
      else if (C >= 'a' && C <= 'f') Digito = C - 'a' + 10;
      if (Digito < 0) FalhaConversao(FNumero, Campo, Bruto, "um código hexadecimal");
      // The leading digit comes first: "01AF" runs through 0, 1, 26 and 431.
      Valor = Valor * 16 + Digito;
    }
    // A line that ends early gives fewer digits, which would otherwise pass as a smaller key; an
    // empty field skips the loop and is caught only here.
    if (Bruto.size() != static_cast<size_t>(Campo.Largura))
      FalhaConversao(FNumero, Campo, Bruto, "um código hexadecimal");
    return Valor;
  }

private:
  const std::string& FLinha;
  size_t FNumero;
};

// The limit applies after the expansion, so each "|" costs two characters: a full field of 300
// with 10 bars grows to 310 and loses its last 10.
std::string ObservacaoDoArquivo(const std::string& Texto) {
  std::string Resultado;
  for (const char C : Texto) {
    if (C == '|') Resultado += "\r\n";
    else Resultado += C;
  }
  return Utf8::Copia(Resultado, 0, ObservacaoMaxima);
}

TClienteArquivo LeCliente(const TLinhaLida& Linha) {
  namespace L = LinhaCliente;
  TClienteArquivo C;
  // Whatever is not a capital "J", blank included, is read as a natural person.
  C.PessoaJuridica = Linha.Texto(L::TipoPessoa) == "J";
  if (C.PessoaJuridica) {
    // CNPJ and CPF start at the same column, so the person kind must be known before either is
    // read.
    C.Cnpj = Linha.Texto(L::Cnpj);
    C.InscricaoEstadual = Linha.Texto(L::InscricaoEstadual);
  } else {
    C.Cpf = Linha.Texto(L::Cpf);
  }
  C.Nome = Linha.Texto(L::Nome);
  C.NomeReduzido = Linha.Texto(L::NomeReduzido);
  C.Telefone1 = Linha.Texto(L::Telefone1);
  C.Telefone2 = Linha.Texto(L::Telefone2);
  C.Endereco = Linha.Texto(L::Endereco);
  C.Numero = Linha.Texto(L::Numero);
  C.Complemento = Linha.Texto(L::Complemento);
  C.Bairro = Linha.Texto(L::Bairro);
  C.Cidade = Linha.Texto(L::Cidade);
  C.Estado = Linha.Texto(L::Estado);
  C.Cep = Linha.Texto(L::Cep);
  C.NomeContato = Linha.Texto(L::NomeContato);
  C.EmailContato = Linha.Texto(L::EmailContato);
  C.Email1 = Linha.Texto(L::Email1);
  C.Email2 = Linha.Texto(L::Email2);
  return C;
}

TDocumentoArquivo LeDocumento(const TLinhaLida& Linha, TDocumento Documento) {
  namespace L = LinhaDocumento;
  TDocumentoArquivo D;
  D.CodigoVendedor = Linha.Inteiro(L::CodigoVendedor);
  D.DataEmissao = Linha.Data(L::DataEmissao);
  D.DataEntrega = Linha.Data(L::DataEntrega);
  // On a quotation the number stays empty even if those columns hold text.
  if (Documento == TDocumento::Pedido) D.NumeroPedidoCliente = Linha.Texto(L::NumeroPedidoCliente);
  D.CondicaoPagamento = Linha.Inteiro(L::CondicaoPagamento);
  D.Observacao = ObservacaoDoArquivo(Linha.Texto(L::Observacao));
  return D;
}

TItemArquivo LeItem(const TLinhaLida& Linha) {
  TItemArquivo I;
  I.Produto = Linha.Texto(LinhaItem::Produto);
  I.CodigoItem = Linha.Inteiro(LinhaItem::CodigoItem);
  I.Quantidade = Linha.Decimal(LinhaItem::Quantidade);
  I.ValorUnitarioBruto = Linha.Decimal(LinhaItem::ValorUnitarioBruto);
  return I;
}

}  // namespace

std::vector<std::string> LinhasDoArquivo(const std::string& Caminho) {
  // Binary mode keeps the bytes as stored, since the encoding and the line ends are worked out
  // only afterwards.
  std::ifstream Arquivo(Caminho, std::ios::binary);
  if (!Arquivo) throw EInOutError("Não foi possível abrir o arquivo " + Caminho);
  const std::string Bytes{std::istreambuf_iterator<char>(Arquivo), std::istreambuf_iterator<char>()};
  if (Arquivo.bad()) throw EInOutError("Não foi possível ler o arquivo " + Caminho);
  return LinhasDoTexto(TextoDoArquivo(Bytes));
}

std::string TextoDoCampo(std::string_view Linha, const TCampo& Campo) {
  // Columns count from 1 and the copy from 0, hence the minus 1: a tag at column 1 is copied from
  // position 0.
  return Utf8::Copia(Linha, static_cast<size_t>(Campo.Coluna - 1), static_cast<size_t>(Campo.Largura));
}

std::optional<std::string> RecusaArquivo(const std::vector<std::string>& Linhas, TDocumento Documento) {
  if (Linhas.size() < 3) return MensagemArquivoIncompleto;
  if (TextoDoCampo(Linhas[0], LinhaEmpresa::Tag) != "EMP") return "Registro da Empresa não localizado.";
  const bool Pedido = Documento == TDocumento::Pedido;
  if (TextoDoCampo(Linhas[2], LinhaDocumento::Tag) != (Pedido ? "PED" : "ORC"))
    return Pedido ? "Arquivo não formatado como pedido de venda." : "Arquivo não formatado como orçamento.";
  return std::nullopt;
}

TArquivoVendaExterna LeArquivo(const std::vector<std::string>& Linhas, TDocumento Documento) {
  if (Linhas.size() < 3) throw EConvertError(MensagemArquivoIncompleto);
  TArquivoVendaExterna A;
  A.Vendedor = TLinhaLida(Linhas, 0).Hexadecimal(LinhaEmpresa::Vendedor);
  A.Cliente = LeCliente(TLinhaLida(Linhas, 1));
  A.Documento = LeDocumento(TLinhaLida(Linhas, 2), Documento);
  // Exactly three lines are accepted and give a document without items.
  for (size_t I = 3; I < Linhas.size(); ++I) A.Itens.push_back(LeItem(TLinhaLida(Linhas, I)));
  return A;
}

}  // namespace VendaExterna
