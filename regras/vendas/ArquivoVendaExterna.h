#pragma once
// The order and quotation files that remote sellers write: one document per
// file in fixed columns. Line 1 is the company line, line 2 the customer, line
// 3 the order or the quotation, every further line an item. The file comes
// from outside: every number, date and key is read strictly, and a field that
// does not read stops the reading with the line and the field named.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataHora.h"

namespace VendaExterna {

enum class TDocumento { Pedido, Orcamento };

enum class TTipoCampo { Texto, Inteiro, Decimal, Data, Hexadecimal };

// A field: its first column (from 1) and width, both in characters.
struct TCampo {
  const char* Nome;
  int Coluna;
  int Largura;
  TTipoCampo Tipo;
};

namespace LinhaEmpresa {
inline constexpr TCampo Tag{"Registro", 1, 3, TTipoCampo::Texto};
inline constexpr TCampo Vendedor{"Vendedor", 8, 4, TTipoCampo::Hexadecimal};
}  // namespace LinhaEmpresa

namespace LinhaCliente {
inline constexpr TCampo TipoPessoa{"Tipo de Pessoa", 4, 1, TTipoCampo::Texto};
inline constexpr TCampo Cnpj{"CNPJ", 5, 18, TTipoCampo::Texto};
inline constexpr TCampo InscricaoEstadual{"Inscrição Estadual", 23, 20, TTipoCampo::Texto};
inline constexpr TCampo Cpf{"CPF", 5, 14, TTipoCampo::Texto};
inline constexpr TCampo Nome{"Nome", 43, 60, TTipoCampo::Texto};
inline constexpr TCampo NomeReduzido{"Nome Reduzido", 103, 30, TTipoCampo::Texto};
inline constexpr TCampo Telefone1{"Telefone 1", 133, 14, TTipoCampo::Texto};
inline constexpr TCampo Telefone2{"Telefone 2", 147, 14, TTipoCampo::Texto};
inline constexpr TCampo Endereco{"Endereço", 161, 40, TTipoCampo::Texto};
inline constexpr TCampo Numero{"Número", 201, 6, TTipoCampo::Texto};
inline constexpr TCampo Complemento{"Complemento", 207, 20, TTipoCampo::Texto};
inline constexpr TCampo Bairro{"Bairro", 227, 20, TTipoCampo::Texto};
inline constexpr TCampo Cidade{"Cidade", 247, 20, TTipoCampo::Texto};
inline constexpr TCampo Estado{"Estado", 267, 2, TTipoCampo::Texto};
inline constexpr TCampo Cep{"CEP", 269, 9, TTipoCampo::Texto};
inline constexpr TCampo NomeContato{"Contato", 278, 60, TTipoCampo::Texto};
inline constexpr TCampo EmailContato{"E-mail do Contato", 338, 60, TTipoCampo::Texto};
inline constexpr TCampo Email1{"E-mail 1", 398, 60, TTipoCampo::Texto};
inline constexpr TCampo Email2{"E-mail 2", 458, 60, TTipoCampo::Texto};
}  // namespace LinhaCliente

// The order line and the quotation line share their columns; the customer's
// order number is read only from an order.
namespace LinhaDocumento {
inline constexpr TCampo Tag{"Registro", 1, 3, TTipoCampo::Texto};
inline constexpr TCampo CodigoVendedor{"Número do Vendedor", 4, 10, TTipoCampo::Inteiro};
inline constexpr TCampo DataEmissao{"Data de Emissão", 14, 10, TTipoCampo::Data};
inline constexpr TCampo DataEntrega{"Data de Entrega", 24, 10, TTipoCampo::Data};
inline constexpr TCampo NumeroPedidoCliente{"Pedido do Cliente", 34, 20, TTipoCampo::Texto};
inline constexpr TCampo CondicaoPagamento{"Condição de Pagamento", 66, 10, TTipoCampo::Inteiro};
inline constexpr TCampo Observacao{"Observação", 80, 300, TTipoCampo::Texto};
}  // namespace LinhaDocumento

namespace LinhaItem {
inline constexpr TCampo Produto{"Produto", 4, 20, TTipoCampo::Texto};
inline constexpr TCampo CodigoItem{"Item", 24, 3, TTipoCampo::Inteiro};
inline constexpr TCampo Quantidade{"Quantidade", 27, 16, TTipoCampo::Decimal};
inline constexpr TCampo ValorUnitarioBruto{"Valor Unitário", 43, 16, TTipoCampo::Decimal};
}  // namespace LinhaItem

struct TClienteArquivo {
  bool PessoaJuridica = false;
  // Only the person kind's own document is read: CNPJ and state
  // registration of a legal person, CPF of a natural person.
  std::string Cnpj, InscricaoEstadual, Cpf;
  std::string Nome, NomeReduzido, Telefone1, Telefone2;
  std::string Endereco, Numero, Complemento, Bairro, Cidade, Estado, Cep;
  std::string NomeContato, EmailContato, Email1, Email2;
};

struct TDocumentoArquivo {
  int CodigoVendedor = 0;  // the seller's own number of the document
  TDateTime DataEmissao = 0, DataEntrega = 0;
  std::string NumeroPedidoCliente;  // orders only
  int CondicaoPagamento = 0;
  std::string Observacao;  // "|" become CR LF, at most ObservacaoMaxima characters
};
inline constexpr size_t ObservacaoMaxima = 300;

struct TItemArquivo {
  std::string Produto;  // a product code or a barcode, as it stands
  int CodigoItem = 0;
  double Quantidade = 0, ValorUnitarioBruto = 0;
};

struct TArquivoVendaExterna {
  int Vendedor = 0;
  TClienteArquivo Cliente;
  TDocumentoArquivo Documento;
  std::vector<TItemArquivo> Itens;
};

// The lines of a file, read whole: Windows-1252 unless a UTF-8 or UTF-16
// byte order mark says otherwise; lines end with CR LF, LF or CR (see
// platform/base/TextoArquivo.h). Raises EInOutError.
std::vector<std::string> LinhasDoArquivo(const std::string& Caminho);

// The field as it stands, blanks kept; a line that ends early gives a short
// or empty field.
std::string TextoDoCampo(std::string_view Linha, const TCampo& Campo);

// The refusal of lines that are not a file of the document, in the order
// checked: fewer than three lines, line 1 not tagged "EMP", line 3 not
// tagged "PED" (orders) or "ORC" (quotations). Tags are case-sensitive.
std::optional<std::string> RecusaArquivo(const std::vector<std::string>& Linhas, TDocumento Documento);

// The document of lines that RecusaArquivo accepts. A number (integers
// within 32 bits) or a seller key that does not read raises EConvertError naming the line and the field;
// a date that does not read is the empty date.
TArquivoVendaExterna LeArquivo(const std::vector<std::string>& Linhas, TDocumento Documento);

}  // namespace VendaExterna
