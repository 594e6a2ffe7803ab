// The sales-order export file (";"-separated) and the remote sellers'
// fixed-width lines: the file's bytes against a fixture, the proposed name,
// widths, cuts, line breaks, the price's rounding and sign.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "regras/exportacoes/ArquivoPedidosVenda.h"
#include "regras/exportacoes/ArquivoVendasRemotas.h"
#include "regras/exportacoes/GravacaoArquivos.h"

namespace {

std::string LeArquivoVenda(const std::filesystem::path& Caminho) {
  std::ifstream F(Caminho, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(F), {});
}

TDateTime DiaVenda(int Ano, int Mes, int Dia) { return EncodeDate(Ano, Mes, Dia); }

}  // namespace

TEST(ArquivoPedidosVenda, ArquivoComoOFixture) {
  const TPedidoExportado ComItens{.CodigoOrcamentoVendedor = "77",
                                  .NotasFiscais = "500, 501",
                                  .NumeroPedidoVenda = 101,
                                  .DataEmissao = DiaVenda(2027, 1, 5),
                                  .NomeCliente = "JOSÉ DA CONCEIÇÃO",
                                  .CNPJ = "16.727.230/0001-97",
                                  .Itens = {{"P1", TDecimal(12, 0)}, {"P2", TDecimal(15, 1)}, {"P3", TDecimal(2345, 3)}}};
  const TPedidoExportado SemItens{.NumeroPedidoVenda = 102,
                                  .DataEmissao = DiaVenda(2027, 1, 6),
                                  .NomeCliente = "LOJA; FILIAL 2",
                                  .CPF = "390.533.447-05"};
  const auto Linhas =
      LinhasPedidosVenda("11.222.333/0001-81", "16.727.230/0001-97", DiaVenda(2027, 1, 2), {ComItens, SemItens});
  ASSERT_EQ(Linhas.size(), 6u);
  // Every order line keeps its six fields, whatever its texts hold.
  for (const std::string& L : Linhas) {
    if (L[0] != '2') continue;
    EXPECT_EQ(std::count(L.begin(), L.end(), ';'), 6) << L;
  }

  const auto Pasta = std::filesystem::temp_directory_path() / ("pedidos-venda-" + std::to_string(::getpid()));
  std::filesystem::create_directories(Pasta);
  {
    TGravacaoArquivos Gravacao(Pasta);
    const size_t A = Gravacao.Abre("Pedidos.txt", TCodificacaoArquivo::Windows1252);
    for (const std::string& L : Linhas) Gravacao.Linha(A, L);
    Gravacao.Conclui();
  }
  EXPECT_EQ(LeArquivoVenda(Pasta / "Pedidos.txt"),
            LeArquivoVenda(std::filesystem::path(KV_PASTA_FIXTURES) / "exportacoes/PedidosVenda.txt"));
  std::filesystem::remove_all(Pasta);
}

TEST(ArquivoPedidosVenda, CnpjDasEmpresasPontuado) {
  EXPECT_EQ(LinhaCabecalhoPedidos("11222333000181", "16.727.230/0001-97", DiaVenda(2027, 1, 2)),
            "1;11.222.333/0001-81;16.727.230/0001-97;02/01/2027;");
}

TEST(ArquivoPedidosVenda, NomeProposto) {
  const struct {
    long long Vendedor;
    const char* Nome;
  } Casos[] = {{7, "Pedidos_Vend_0007_20270102.txt"},
               {1234, "Pedidos_Vend_1234_20270102.txt"},
               {12345, "Pedidos_Vend_####_20270102.txt"}};
  for (const auto& C : Casos) EXPECT_EQ(NomeArquivoPedidosVenda(C.Vendedor, DiaVenda(2027, 1, 2)), C.Nome);
}

TEST(ArquivoVendasRemotas, PrecoArredondadoComSeisDecimais) {
  const struct {
    TDecimal Preco;
    int Casas;
    const char* Campo;
  } Casos[] = {
      {TDecimal(125, 1), 2, "000000012.500000"},  {TDecimal(1256, 2), 1, "000000012.600000"},
      {TDecimal(1255, 3), 2, "000000001.260000"}, {TDecimal(-35, 1), 2, "0000000-3.500000"},
      {TDecimal(0, 0), 2, "000000000.000000"},    {TDecimal(1234567890, 0), 2, "################"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Campo);
    EXPECT_EQ(PrecoVendaRemota(C.Preco, C.Casas), C.Campo);
  }
}

TEST(ArquivoVendasRemotas, LinhasDeLarguraFixa) {
  const std::string Longa(300, 'A');
  const std::string Produto = LinhaProdutoVendaRemota(
      {.Pk = 123, .CodigoProduto = "P1", .Descricao = Longa, .Ativo = "S", .CodigoUnidade = "PC", .Preco = TDecimal(125, 1)},
      2);
  EXPECT_EQ(Produto.size(), 290u);
  EXPECT_EQ(Produto.substr(0, 30), "0000000123P1                  ");
  EXPECT_EQ(Produto.substr(30, 240), std::string(240, 'A'));
  EXPECT_EQ(Produto.substr(270), "SPC 000000012.500000");

  const std::string Quebras = LinhaProdutoVendaRemota(
      {.Pk = 1, .CodigoProduto = "P2", .Descricao = "LINHA 1\r\nLINHA 2\nFIM\rX", .Ativo = "N", .CodigoUnidade = "UN"}, 2);
  EXPECT_EQ(Quebras.size(), 290u);
  EXPECT_EQ(Quebras.substr(30, 24), "LINHA 1 LINHA 2 FIM X   ");

  const std::string Condicao = LinhaCondicaoVendaRemota({.Pk = 2, .Codigo = 30, .Descricao = "30 DIAS"});
  EXPECT_EQ(Condicao, "00000000020000000030" + std::string("30 DIAS") + std::string(43, ' '));

  const std::string Cliente = LinhaClienteVendaRemota({.Codigo = 10,
                                                       .Nome = "JOÃO DA SILVA",
                                                       .NomeReduzido = "JOÃO",
                                                       .PessoaJuridica = "N",
                                                       .CPF = "390.533.447-05",
                                                       .Endereco = "RUA UM",
                                                       .Numero = "12",
                                                       .Cidade = "SÃO PAULO",
                                                       .Cep = "01001-000",
                                                       .SiglaEstado = "SP",
                                                       .Telefone1 = "(11) 3333-4444",
                                                       .Email = "joao@exemplo.com.br"});
  // Counted in characters: each accented letter is one position of the file.
  const auto Caracteres = [](const std::string& S) {
    return std::count_if(S.begin(), S.end(), [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; });
  };
  EXPECT_EQ(Caracteres(Cliente), 360);
  EXPECT_EQ(Cliente.substr(0, 10), "0000000010");
  EXPECT_NE(Cliente.find("390.533.447-05RUA UM"), std::string::npos);
  EXPECT_NE(Cliente.find("01001-000SP(11) 3333-4444 "), std::string::npos);
}
