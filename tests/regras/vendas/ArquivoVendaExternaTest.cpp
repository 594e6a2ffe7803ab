// The remote sellers' order and quotation files: lines built from small
// tables of fields at their columns, and two committed files, one in
// Windows-1252 and one in UTF-8 with a byte order mark, decoded as iconv does.
#include "regras/vendas/ArquivoVendaExterna.h"

#include <cstdio>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoArquivo.h"

namespace {

namespace VE = VendaExterna;

using TValores = std::vector<std::pair<VE::TCampo, std::string>>;

// A line with each value written from its field's first column, blanks between.
std::string Linha(const TValores& Valores, const std::string& Inicio = "") {
  // Built in UTF-32 so that an index is a character. In UTF-8 an "é" takes two bytes and would
  // push the fields after it one column off.
  std::u32string Texto = Utf8::ParaUtf32(Inicio);
  for (const auto& [Campo, Valor] : Valores) {
    const std::u32string V = Utf8::ParaUtf32(Valor);
    // Field columns count from 1, string positions from 0.
    const size_t Coluna = static_cast<size_t>(Campo.Coluna - 1);
    // The line grows just as far as the value needs, so it ends at its last value with no blanks
    // after it. Tests of short lines depend on this.
    if (Texto.size() < Coluna + V.size()) Texto.resize(Coluna + V.size(), U' ');
    // The value is not cut to its field's width: a long one runs on into the columns of the next
    // field, which the customer test uses on purpose.
    Texto.replace(Coluna, V.size(), V);
  }
  return Utf8::DeUtf32(Texto);
}

std::string LinhaEmpresa(const std::string& Vendedor = "0010") { return Linha({{VE::LinhaEmpresa::Vendedor, Vendedor}}, "EMP"); }
std::string LinhaClienteCpf() { return Linha({{VE::LinhaCliente::Cpf, "390.533.447-05"}}); }
std::string LinhaDocumento(const char* Tag, const TValores& Valores = {}) { return Linha(Valores, Tag); }
// The quantity goes in as written, so a test can pass a malformed number.
std::string LinhaItem(const std::string& Quantidade) {
  return Linha({{VE::LinhaItem::Produto, "P1"}, {VE::LinhaItem::Quantidade, Quantidade}});
}

std::vector<std::string> Arquivo(const char* Tag, std::vector<std::string> Itens = {}) {
  std::vector<std::string> Linhas{LinhaEmpresa(), LinhaClienteCpf(), LinhaDocumento(Tag)};
  Linhas.insert(Linhas.end(), Itens.begin(), Itens.end());
  return Linhas;
}

// Binary mode keeps the CR and the byte order mark as they are on disk. A file that can't be
// opened gives an empty text, since the loop tests F first.
std::string Le(const std::string& Caminho) {
  std::string Bytes;
  std::unique_ptr<FILE, int (*)(FILE*)> F(std::fopen(Caminho.c_str(), "rb"), std::fclose);
  char Bloco[4096];
  // Only the N bytes just read are appended; a count of 0, at the end or on an error, stops the
  // loop.
  for (size_t N; F && (N = std::fread(Bloco, 1, sizeof Bloco, F.get())) > 0;) Bytes.append(Bloco, N);
  return Bytes;
}

// The file's text as iconv decodes it from the encoding given.
std::string PeloIconv(const std::string& Caminho, const char* Codificacao) {
  // An independent decoder to compare against. The iconv program must be on the machine; if it
  // can't run, the text comes back empty and the caller's assertion reports it.
  const std::string Comando = std::string("iconv -f ") + Codificacao + " -t UTF-8 '" + Caminho + "'";
  // A stream opened by popen has to be closed by pclose, which also waits for the command to end;
  // fclose would not do.
  std::unique_ptr<FILE, int (*)(FILE*)> Saida(popen(Comando.c_str(), "r"), pclose);
  std::string Texto;
  char Bloco[4096];
  for (size_t N; Saida && (N = std::fread(Bloco, 1, sizeof Bloco, Saida.get())) > 0;) Texto.append(Bloco, N);
  return Texto;
}

// The text with its CR taken out: the lines as iconv gives them, ended by LF.
std::string SemRetornos(std::string Texto) {
  // Takes out every CR, so the comparison suits files whose lines end in CR LF or LF, not in a
  // lone CR.
  std::erase(Texto, '\r');
  return Texto;
}

// The lines of a file's bytes as the reading takes them.
std::vector<std::string> LinhasDosBytes(const std::string& Bytes) { return LinhasDoTexto(TextoDoArquivo(Bytes)); }

// The ending follows the last line too, so a joined text matches a file that closes its last line.
std::string Unidas(const std::vector<std::string>& Linhas, const char* Fim) {
  std::string Texto;
  for (const std::string& L : Linhas) Texto += L + Fim;
  return Texto;
}

}  // namespace

// RecusaArquivo gives the message, or no value when the file is accepted. The tags are
// case-sensitive: "emp" and "ped" are refused like a wrong tag. A missing line has its own
// message, also for an empty list.
TEST(ArquivoVendaExterna, RecusasDasLinhasDeEmpresaEDocumento) {
  const struct {
    std::vector<std::string> Linhas;
    VE::TDocumento Documento;
    const char* Mensagem;  // nullptr: accepted
  } Casos[] = {
      {Arquivo("PED"), VE::TDocumento::Pedido, nullptr},
      {Arquivo("ORC"), VE::TDocumento::Orcamento, nullptr},
      {{"emp    0010", LinhaClienteCpf(), "PED"}, VE::TDocumento::Pedido, "Registro da Empresa não localizado."},
      {{"EM", LinhaClienteCpf(), "PED"}, VE::TDocumento::Pedido, "Registro da Empresa não localizado."},
      {Arquivo("ORC"), VE::TDocumento::Pedido, "Arquivo não formatado como pedido de venda."},
      {Arquivo("PED"), VE::TDocumento::Orcamento, "Arquivo não formatado como orçamento."},
      {Arquivo("ped"), VE::TDocumento::Pedido, "Arquivo não formatado como pedido de venda."},
      {{LinhaEmpresa(), LinhaClienteCpf()}, VE::TDocumento::Pedido,
       "Arquivo incompleto: são necessárias as linhas da empresa, do cliente e do documento."},
      {{}, VE::TDocumento::Orcamento,
       "Arquivo incompleto: são necessárias as linhas da empresa, do cliente e do documento."},
  };
  for (const auto& C : Casos) {
    const std::optional<std::string> Recusa = VE::RecusaArquivo(C.Linhas, C.Documento);
    // The value_or text turns a refusal that didn't come into a readable mismatch instead of
    // reading an empty optional.
    if (C.Mensagem) EXPECT_EQ(Recusa.value_or("aceito"), C.Mensagem) << C.Linhas.size();
    else EXPECT_FALSE(Recusa) << *Recusa;
  }
  // LeArquivo makes its own check, so a caller that skipped RecusaArquivo gets an exception and no
  // access past the second line.
  EXPECT_THROW(VE::LeArquivo({LinhaEmpresa(), LinhaClienteCpf()}, VE::TDocumento::Pedido), EConvertError);
}

// The code must fill its four places with hexadecimal digits of either case: 001A is 1 x 16 + 10 =
// 26. Blanks, a sign or three digits are refused, not read as a smaller number.
TEST(ArquivoVendaExterna, VendedorEmQuatroDigitosHexadecimais) {
  const struct {
    const char* Campo;
    int Vendedor;  // -1: refused
  } Casos[] = {{"0010", 16}, {"001A", 26}, {"001a", 26}, {"FFFF", 65535}, {"  10", -1}, {"001G", -1},
               {"010", -1},  {"", -1},     {"-001", -1}};
  for (const auto& C : Casos) {
    std::vector<std::string> Linhas = Arquivo("PED");
    // For the empty case the line stops right after the tag, so the field lies wholly past its
    // end.
    Linhas[0] = C.Campo[0] ? LinhaEmpresa(C.Campo) : "EMP";
    if (C.Vendedor < 0) {
      try {
        VE::LeArquivo(Linhas, VE::TDocumento::Pedido);
        // Reached only when LeArquivo returns, that is, when a bad code was accepted.
        ADD_FAILURE() << C.Campo;
      } catch (const EConvertError& E) {
        // The message has to tell the user where to look; lines count from 1, so the company line
        // is 1.
        EXPECT_NE(std::string(E.what()).find("Linha 1, campo \"Vendedor\""), std::string::npos) << E.what();
      }
    } else {
      EXPECT_EQ(VE::LeArquivo(Linhas, VE::TDocumento::Pedido).Vendedor, C.Vendedor) << C.Campo;
    }
  }
}

// Just a capital J makes a company; a blank, F or a small j is a person. The CPF starts at the
// same column as the CNPJ, so the type decides which of them is filled and the others stay empty.
TEST(ArquivoVendaExterna, ClientePessoaFisicaOuJuridicaPelaColuna4) {
  namespace L = VE::LinhaCliente;
  // One value across two fields: the first 18 characters fill the CNPJ and the 12 left over fall
  // into the state registration, which is 20 wide and so ends in 8 blanks.
  const std::string Documentos = "16.727.230/0001-97IE-123456789";
  const struct {
    const char* Tipo;
    bool Juridica;
    const char* Cnpj;
    const char* Inscricao;
    const char* Cpf;
  } Casos[] = {
      {"J", true, "16.727.230/0001-97", "IE-123456789        ", ""},
      {" ", false, "", "", "16.727.230/0001"},
      {"F", false, "", "", "16.727.230/0001"},
      {"j", false, "", "", "16.727.230/0001"},
  };
  for (const auto& C : Casos) {
    std::vector<std::string> Linhas = Arquivo("PED");
    Linhas[1] = Linha({{L::TipoPessoa, C.Tipo}, {L::Cnpj, Documentos}, {L::Nome, "Nome"}});
    const VE::TClienteArquivo Cliente = VE::LeArquivo(Linhas, VE::TDocumento::Pedido).Cliente;
    EXPECT_EQ(Cliente.PessoaJuridica, C.Juridica) << C.Tipo;
    EXPECT_EQ(Cliente.Cnpj, C.Cnpj) << C.Tipo;
    EXPECT_EQ(Cliente.InscricaoEstadual, C.Inscricao) << C.Tipo;
    // The CPF field is 14 characters wide, so from these same columns it takes "16.727.230/000";
    // substr cuts the row's text to match.
    EXPECT_EQ(Cliente.Cpf, std::string(C.Cpf).substr(0, 14)) << C.Tipo;
    EXPECT_EQ(Utf8::Apara(Cliente.Nome), "Nome") << C.Tipo;
  }
}

// Text fields come back untrimmed, and a line that ends early is not an error: a field past its
// end is empty, while one inside it that nobody filled is made of blanks.
TEST(ArquivoVendaExterna, CamposComoEstaoELinhaCurta) {
  namespace L = VE::LinhaCliente;
  std::vector<std::string> Linhas = Arquivo("PED");
  Linhas[1] = Linha({{L::Nome, "Ana"}, {L::Email1, "a@b.c"}});
  const VE::TClienteArquivo Cliente = VE::LeArquivo(Linhas, VE::TDocumento::Pedido).Cliente;
  // The e-mail written further on stretches the line, so the name comes at its full 60 characters:
  // 3 letters and 57 blanks.
  EXPECT_EQ(Cliente.Nome, "Ana" + std::string(57, ' '));
  EXPECT_EQ(Cliente.Email1, "a@b.c");  // the line ends there
  EXPECT_EQ(Cliente.Email2, "");
  EXPECT_EQ(Cliente.Estado, "  ");
}

// Both kinds of document share the columns of this line. Dates may use slashes or dots and a
// two-digit year, 25 being 2025; a "|" in the note stands for a line break.
TEST(ArquivoVendaExterna, CabecalhoDoPedidoEDoOrcamento) {
  namespace L = VE::LinhaDocumento;
  const TValores Valores{{L::CodigoVendedor, "      0042"},  {L::DataEmissao, "15/03/2025"},
                         {L::DataEntrega, "25.03.25"},      {L::NumeroPedidoCliente, "OC 7"},
                         {L::CondicaoPagamento, "        12"}, {L::Observacao, "AB|CD"}};
  for (const char* Tag : {"PED", "ORC"}) {
    const bool Pedido = Tag[0] == 'P';
    std::vector<std::string> Linhas = Arquivo(Tag);
    Linhas[2] = LinhaDocumento(Tag, Valores);
    const VE::TDocumentoArquivo D =
        VE::LeArquivo(Linhas, Pedido ? VE::TDocumento::Pedido : VE::TDocumento::Orcamento).Documento;
    EXPECT_EQ(D.CodigoVendedor, 42);
    EXPECT_EQ(D.DataEmissao, EncodeDate(2025, 3, 15));
    EXPECT_EQ(D.DataEntrega, EncodeDate(2025, 3, 25));
    // The number is in the line in both cases, but a quotation ignores it. In an order it keeps
    // the field's 20 characters: 4 and 16 blanks.
    EXPECT_EQ(D.NumeroPedidoCliente, Pedido ? "OC 7" + std::string(16, ' ') : "");
    EXPECT_EQ(D.CondicaoPagamento, 12);
    EXPECT_EQ(D.Observacao, "AB\r\nCD");
  }
}

// A bad date doesn't stop the reading as a bad number does: it becomes 0, the empty date. That
// goes for a day that doesn't exist, hyphens as separators and also 01/01/1800, a real date.
TEST(ArquivoVendaExterna, DatasInvalidasSaoADataVazia) {
  for (const char* Texto : {"", "31/02/2025", "15-03-2025", "abc", "01/01/1800"}) {
    std::vector<std::string> Linhas = Arquivo("ORC");
    Linhas[2] = LinhaDocumento("ORC", {{VE::LinhaDocumento::DataEmissao, Texto}});
    EXPECT_EQ(VE::LeArquivo(Linhas, VE::TDocumento::Orcamento).Documento.DataEmissao, 0) << Texto;
  }
}

// The limit applies after the breaks are expanded: 299 characters and the "é" make 300, the "|"
// turned into CR LF makes 301, and the final "é" is cut.
TEST(ArquivoVendaExterna, ObservacaoComQuebrasCortadaEm300Caracteres) {
  std::string Notas(299, 'x');
  Notas[10] = '|';
  std::vector<std::string> Linhas = Arquivo("PED");
  Linhas[2] = LinhaDocumento("PED", {{VE::LinhaDocumento::Observacao, Notas + "é"}});
  const std::string Observacao = VE::LeArquivo(Linhas, VE::TDocumento::Pedido).Documento.Observacao;
  EXPECT_EQ(Utf8::Tamanho(Observacao), VE::ObservacaoMaxima);
  EXPECT_EQ(Observacao.substr(0, 13), "xxxxxxxxxx\r\nx");
  EXPECT_EQ(Observacao.back(), 'x');  // the last characters went past 300
}

// With a comma, the dots before it group thousands: 1.234,56 is 1234.56. Without one, a single dot
// is the decimal point, so 12.5 stays 12.5. A blank field is 0. A plus sign, an exponent, a blank
// between digits or a lone comma is refused.
TEST(ArquivoVendaExterna, NumerosDecimaisEInteiros) {
  const struct {
    const char* Texto;
    double Valor;
    bool Valido;
  } Casos[] = {{"", 0, true},           {"                ", 0, true}, {"       12", 12, true},
               {"0000000012,5", 12.5, true}, {"1.234,56", 1234.56, true},  {"1.234.567,5", 1234567.5, true},
               {"12.5", 12.5, true},    {"-3,25", -3.25, true},       {"  -0.5", -0.5, true},
               {"12a", 0, false},       {"1,2,3", 0, false},          {"1e3", 0, false},
               {"+5", 0, false},        {"1 2", 0, false},            {",", 0, false}};
  for (const auto& C : Casos) {
    const std::vector<std::string> Linhas = Arquivo("PED", {LinhaItem("1"), LinhaItem(C.Texto)});
    if (!C.Valido) {
      try {
        VE::LeArquivo(Linhas, VE::TDocumento::Pedido);
        ADD_FAILURE() << C.Texto;
      } catch (const EConvertError& E) {
        EXPECT_NE(std::string(E.what()).find("Linha 5, campo \"Quantidade\""), std::string::npos) << E.what();
        // The message must also quote the text that was refused.
        EXPECT_NE(std::string(E.what()).find(C.Texto), std::string::npos) << E.what();
      }
      continue;
    }
    const VE::TArquivoVendaExterna A = VE::LeArquivo(Linhas, VE::TDocumento::Pedido);
    ASSERT_EQ(A.Itens.size(), 2u) << C.Texto;
    EXPECT_DOUBLE_EQ(A.Itens[1].Quantidade, C.Valor) << C.Texto;
  }
  // The item's code is an integer field: 1.5, fine as a quantity, is refused here.
  for (const char* Item : {"12a", "1.5", "x"}) {
    std::vector<std::string> Linhas = Arquivo("PED", {Linha({{VE::LinhaItem::CodigoItem, Item}})});
    EXPECT_THROW(VE::LeArquivo(Linhas, VE::TDocumento::Pedido), EConvertError) << Item;
  }
  // The seller's number goes to a 32-bit column.
  for (const auto& [Numero, Valido] : {std::pair{"2147483647", true}, std::pair{"2147483648", false},
                                       std::pair{"9999999999", false}, std::pair{"-000000001", true}}) {
    std::vector<std::string> Linhas = Arquivo("PED");
    // Ten characters fill the field. 2147483647 is the largest 32-bit value and passes, one more
    // is refused instead of wrapping round, and a minus with leading zeros is accepted.
    Linhas[2] = LinhaDocumento("PED", {{VE::LinhaDocumento::CodigoVendedor, Numero}});
    if (Valido) EXPECT_NO_THROW(VE::LeArquivo(Linhas, VE::TDocumento::Pedido)) << Numero;
    else EXPECT_THROW(VE::LeArquivo(Linhas, VE::TDocumento::Pedido), EConvertError) << Numero;
  }
  // A file without item lines is accepted and gives an empty list.
  EXPECT_TRUE(VE::LeArquivo(Arquivo("PED"), VE::TDocumento::Pedido).Itens.empty());
}

// CR LF, LF and a lone CR all end a line, and the last line may lack an ending. The byte order
// mark picks UTF-8 or either order of UTF-16 and is not part of the text; without a mark, the byte
// E9 is read as "é" from Windows-1252.
TEST(ArquivoVendaExterna, FinsDeLinhaEMarcasDeOrdem) {
  const std::vector<std::string> Linhas{"EMP    0010", "   Jé", "PED1"};
  const std::vector<std::string> Curtas{"EMP", "Jé"};
  const std::vector<std::string> Windows{"EMP    0010", "   J\xE9", "PED1"};
  const struct {
    // The UTF-16 rows give their length, 18 and 14 bytes, because their zero bytes would end a
    // plain C string. Their literals are split so that a letter such as E isn't taken as one more
    // hexadecimal digit of the escape.
    std::string Bytes;
    // A reference to the lists above, which must outlive the table.
    const std::vector<std::string>& Esperadas;
  } Casos[] = {{Unidas(Windows, "\r\n"), Linhas},
               {Unidas(Windows, "\n"), Linhas},
               {"EMP    0010\r   J\xE9\rPED1", Linhas},
               {"\xEF\xBB\xBF" + Unidas(Linhas, "\r\n"), Linhas},
               {std::string("\xFF\xFE" "E\0M\0P\0\n\0J\0\xE9\0\r\0\n\0", 18), Curtas},
               {std::string("\xFE\xFF" "\0E\0M\0P\0\r\0J\0\xE9", 14), Curtas}};
  for (const auto& C : Casos) EXPECT_EQ(LinhasDosBytes(C.Bytes), C.Esperadas) << C.Bytes;
  // A field is counted in characters, not bytes.
  EXPECT_EQ(VE::TextoDoCampo("ÁÉÍÓÚ", {"x", 2, 3, VE::TTipoCampo::Texto}), "ÉÍÓ");
}

// Both files carry the same customer and header values, so one set of expectations proves that the
// encoding makes no difference.
TEST(ArquivoVendaExterna, ArquivosGravadosForaDoSistema) {
  const struct {
    const char* Nome;
    const char* Codificacao;
    // Bytes to skip at the start of iconv's output: from UTF-8 it passes the mark on as three
    // bytes, whereas the reading drops it.
    size_t Marca;
    VE::TDocumento Documento;
    size_t Itens;
  } Casos[] = {{"pedido-windows1252.txt", "WINDOWS-1252", 0, VE::TDocumento::Pedido, 2},
               {"orcamento-utf8-bom.txt", "UTF-8", 3, VE::TDocumento::Orcamento, 1}};
  for (const auto& C : Casos) {
    const std::string Caminho = std::string(KV_DADOS_VENDA_EXTERNA) + "/" + C.Nome;
    const std::vector<std::string> Linhas = VE::LinhasDoArquivo(Caminho);
    const std::string Esperado = PeloIconv(Caminho, C.Codificacao);
    // Stops here when iconv gave nothing; otherwise substr(3) on an empty text would throw and
    // hide the cause.
    ASSERT_FALSE(Esperado.empty()) << C.Nome;
    // Joining with LF after the last line matches iconv's text because the files end in a line
    // break.
    EXPECT_EQ(Unidas(Linhas, "\n"), SemRetornos(Esperado.substr(C.Marca))) << C.Nome;
    // Reading by path and decoding the raw bytes must give the same lines.
    EXPECT_EQ(LinhasDosBytes(Le(Caminho)), Linhas);
    ASSERT_FALSE(VE::RecusaArquivo(Linhas, C.Documento)) << C.Nome;
    const VE::TArquivoVendaExterna A = VE::LeArquivo(Linhas, C.Documento);
    // The company line's code is hexadecimal, 001A, while the header's CodigoVendedor below is
    // decimal.
    EXPECT_EQ(A.Vendedor, 26);
    EXPECT_TRUE(A.Cliente.PessoaJuridica);
    EXPECT_EQ(A.Cliente.Cnpj, "16.727.230/0001-97");
    EXPECT_EQ(Utf8::Apara(A.Cliente.Nome), "Comércio de Peças São João Ltda");
    EXPECT_EQ(Utf8::Apara(A.Cliente.Cidade), "São Paulo");
    EXPECT_EQ(A.Cliente.Cep, "01310-100");
    EXPECT_EQ(A.Documento.CodigoVendedor, 42);
    EXPECT_EQ(A.Documento.DataEntrega, EncodeDate(2025, 3, 25));
    EXPECT_EQ(Utf8::Apara(A.Documento.Observacao), "Entregar à tarde\r\nPortão lateral");
    // An assertion and not an expectation, since the next lines index the first item.
    ASSERT_EQ(A.Itens.size(), C.Itens);
    EXPECT_EQ(Utf8::Apara(A.Itens[0].Produto), "PRD-001");
    EXPECT_DOUBLE_EQ(A.Itens[0].Quantidade, 1234.5);
    EXPECT_DOUBLE_EQ(A.Itens[0].ValorUnitarioBruto, 19.9);
  }
  // A missing file raises an error and is not taken for an empty one.
  EXPECT_THROW(VE::LinhasDoArquivo(std::string(KV_DADOS_VENDA_EXTERNA) + "/nenhum.txt"), EInOutError);
}
