// The Folli lines from plain values, each expected line written out from the
// layout's positions.
#include <gtest/gtest.h>

#include "regras/exportacoes/RegistrosFolli.h"

namespace teste_folli {

TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

std::string Brancos(size_t N) { return std::string(N, ' '); }
const std::string Z12 = "        0.00";  // an amount 12.2 of value 0

TNotaFolli NotaSaida() {
  TNotaFolli N;
  N.Origem = TOrigemNotaFolli::Saida;
  N.DataEmissao = EncodeDate(2024, 3, 15);
  N.DataSaida = EncodeDate(2024, 3, 16);
  N.Especie = "NF";
  N.Serie = "1";
  N.CodigoNota = 123;
  N.Cnpj = "11.222.333/0001-81";
  N.Classificacao = 1;
  return N;
}

TEST(CabecalhoFolli, SaidaComAsDatasDaNotaOuDoRps) {
  TNotaFolli N = NotaSaida();
  EXPECT_EQ(CabecalhoNotaFolli(N, "I"), "031520240316NF   1    00012300012311.222.333/0001-811");
  N.DataEmissaoRps = EncodeDate(2024, 4, 2);
  EXPECT_EQ(CabecalhoNotaFolli(N, "I"), "040220240402NF   1    00012300012311.222.333/0001-811");
  N = NotaSaida();
  N.DataSaida = 0;
  EXPECT_EQ(CabecalhoNotaFolli(N, "C"), "031520240315NF   1    00012300012311.222.333/0001-812");
}

TEST(CabecalhoFolli, CodigoDaNotaPorClassificacaoESituacao) {
  struct TCaso {
    TOrigemNotaFolli Origem;
    int Classificacao;
    const char *Status, *Servico, *TipoEmpresa, *Codigo;
  } Casos[] = {
      {TOrigemNotaFolli::Saida, 1, "", "N", "I", "1"},   {TOrigemNotaFolli::Saida, 1, "", "N", "C", "2"},
      {TOrigemNotaFolli::Saida, 2, "", "S", "I", "3"},   {TOrigemNotaFolli::Saida, 3, "", "N", "I", "6"},
      {TOrigemNotaFolli::Saida, 5, "", "N", "I", ""},    {TOrigemNotaFolli::Saida, 1, "C", "S", "I", "5"},
      {TOrigemNotaFolli::Saida, 1, "C", "N", "I", "4"},  {TOrigemNotaFolli::EntradaPropria, 1, "C", "N", "I", "1"},
      {TOrigemNotaFolli::Recebida, 2, "", "", "I", "3"},
  };
  for (const TCaso& C : Casos) {
    TNotaFolli N = NotaSaida();
    N.Origem = C.Origem;
    N.Classificacao = C.Classificacao;
    N.StatusNota = C.Status;
    N.NotaServico = C.Servico;
    EXPECT_EQ(CodigoNotaFolli(N, C.TipoEmpresa), C.Codigo) << C.Classificacao << C.Status << C.Servico;
  }
  TNotaFolli N = NotaSaida();
  N.Classificacao = 5;
  EXPECT_EQ(CabecalhoNotaFolli(N, "I").size(), 52u);
}

TEST(CabecalhoFolli, DocumentoCnpjCpfOuBrancos) {
  TNotaFolli N = NotaSaida();
  N.Cnpj = "  ";
  N.Cpf = "123.456.789-09";
  EXPECT_EQ(CabecalhoNotaFolli(N, "I").substr(34, 18), "123.456.789-09    ");
  N.Cpf = "";
  EXPECT_EQ(CabecalhoNotaFolli(N, "I").substr(34, 18), Brancos(18));
}

TEST(CabecalhoFolli, EntradasRecebidaEPropria) {
  TNotaFolli N = NotaSaida();
  N.Origem = TOrigemNotaFolli::Recebida;
  N.DataEmissao = EncodeDate(2024, 2, 28);
  N.DataLancamento = EncodeDate(2024, 3, 4);
  N.Especie = "NFE";
  N.Serie = "2";
  N.CodigoNota = 9876;
  EXPECT_EQ(CabecalhoNotaFolli(N, "I"), "030420240228NFE  2    00987611.222.333/0001-811");
  N.Origem = TOrigemNotaFolli::EntradaPropria;
  N.DataSaida = EncodeDate(2024, 3, 1);
  EXPECT_EQ(CabecalhoNotaFolli(N, "I"), "030120240228NFE  2    00987611.222.333/0001-811");
  N.DataSaida = 0;
  EXPECT_EQ(CabecalhoNotaFolli(N, "I"), "022820240228NFE  2    00987611.222.333/0001-811");
}

TItemNotaFolli ItemIsentoComIpi() {
  TItemNotaFolli I;
  I.Grade = 42;
  I.NaturezaFiscal = "5.102";
  I.Quantidade = D("2");
  I.PesoBruto = D("3.5");
  I.ValorTotal = D("118.00");
  I.TipoTributacaoIcms = "I";
  I.BaseIpi = D("100.00");
  I.AliquotaIpi = D("18");
  I.ValorIpi = D("18.00");
  I.TipoTributacaoIpi = "T";
  return I;
}

TEST(ItemFolli, IcmsIsentoSemOIpi) {
  const std::string Esperada =
      "00042"
      "5.102  "
      "      2.0000"
      "      3.5000"
      "      118.00" +
      Z12 + Z12 + Z12 + "      100.00" + Z12 +
      "      100.00"
      "       18.00"
      "       18.00" +
      Z12 + Z12 + Z12 + Z12 + Z12 + Z12 + Z12 + Z12 + Z12 + Z12 + Brancos(47);
  const std::string Linha = ItemNotaFolli(NotaSaida(), ItemIsentoComIpi());
  EXPECT_EQ(Linha, Esperada);
  EXPECT_EQ(Linha.size(), 311u);
}

TEST(ItemFolli, IcmsOutrasEIpiIsentoOuOutras) {
  TItemNotaFolli I = ItemIsentoComIpi();
  I.TipoTributacaoIcms = "O";
  I.TipoTributacaoIpi = "I";
  std::string L = ItemNotaFolli(NotaSaida(), I);
  EXPECT_EQ(L.substr(84, 24), Z12 + "      100.00");
  EXPECT_EQ(L.substr(144, 24), "      118.00" + Z12);
  I.TipoTributacaoIpi = "O";
  L = ItemNotaFolli(NotaSaida(), I);
  EXPECT_EQ(L.substr(144, 24), Z12 + "      118.00");
}

TEST(ItemFolli, IssEIrPelasAliquotasDaNota) {
  TNotaFolli N = NotaSaida();
  N.PercentualIss = D("5");
  N.PercentualIr = D("1.5");
  TItemNotaFolli I = ItemIsentoComIpi();
  I.ValorTotal = D("200.00");
  // No IR value on the invoice: its IR rate does not count.
  std::string L = ItemNotaFolli(N, I);
  EXPECT_EQ(L.substr(168, 60),
            "      200.00"
            "        5.00"
            "       10.00" +
                Z12 + Z12);
  N.ValorIr = D("3.00");
  L = ItemNotaFolli(N, I);
  EXPECT_EQ(L.substr(204, 24),
            "        1.50"
            "        3.00");
}

TEST(ItemFolli, TipoDeProduto10SemGradeNemQuantidade) {
  TItemNotaFolli I = ItemIsentoComIpi();
  I.TipoProduto = 10;
  const std::string L = ItemNotaFolli(NotaSaida(), I);
  EXPECT_EQ(L.substr(0, 48),
            "00000"
            "5.102  "
            "      0.0000"
            "      3.5000"
            "      118.00");
}

TEST(ItemFolli, ValorQueNaoCabeViraCerquilhas) {
  TItemNotaFolli I = ItemIsentoComIpi();
  I.ValorTotal = D("1000000000.00");
  I.Grade = 100000;
  const std::string L = ItemNotaFolli(NotaSaida(), I);
  EXPECT_EQ(L.substr(36, 12), "############");
  EXPECT_EQ(L.substr(0, 5), "#####");
  I.ValorTotal = D("999999999.99");
  EXPECT_EQ(ItemNotaFolli(NotaSaida(), I).substr(36, 12), "999999999.99");
}

TEST(ItemFolli, LinhaDeServicoDaNotaPropriaEDaRecebida) {
  TNotaFolli N = NotaSaida();
  N.Classificacao = 2;
  N.CodigoServico = "1401";
  N.ValorServico = D("500.00");
  N.PercentualIss = D("2");
  N.ValorIss = D("10.00");
  N.PercentualIr = D("1.5");
  N.ValorIr = D("7.50");
  std::string Meio;
  for (int I = 0; I < 10; ++I) Meio += Z12;
  const std::string Esperada =
      "00000"
      "1401   "
      "      0.0000"
      "      0.0000"
      "      500.00" +
      Meio +
      "      500.00"
      "        2.00"
      "       10.00"
      "        1.50"
      "        7.50" +
      Z12 + Z12 + Z12 + Brancos(47);
  EXPECT_EQ(ServicoNotaFolli(N), Esperada);
  // A received invoice: the service is its total, the ISS its rate of it.
  N.Origem = TOrigemNotaFolli::Recebida;
  N.ValorTotal = D("300.00");
  N.ValorServico = D("0");
  N.ValorIss = D("0");
  const std::string R = ServicoNotaFolli(N);
  EXPECT_EQ(R.substr(36, 12), "      300.00");
  EXPECT_EQ(R.substr(168, 60),
            "      300.00"
            "        2.00"
            "        6.00"
            "        1.50"
            "        7.50");
}

TEST(ArquivoFolli, NotasContadasLinhasEPuladas) {
  TArquivoFolli A;
  TNotaFolli Com2Itens = NotaSaida();
  Com2Itens.Itens = {ItemIsentoComIpi(), ItemIsentoComIpi()};
  AcrescentaNotaFolli(A, Com2Itens, "I");
  TNotaFolli SemNumero = Com2Itens;
  SemNumero.CodigoNota = 0;
  AcrescentaNotaFolli(A, SemNumero, "I");
  TNotaFolli Servico = Com2Itens;
  Servico.Classificacao = 2;
  AcrescentaNotaFolli(A, Servico, "I");
  TNotaFolli CanceladaSaida = Com2Itens;
  CanceladaSaida.StatusNota = "C";
  AcrescentaNotaFolli(A, CanceladaSaida, "I");
  EXPECT_EQ(A.Notas, 3);
  ASSERT_EQ(A.Linhas.size(), 3u + 2u + 3u);
  EXPECT_EQ(A.Linhas[4].substr(0, 5), "00000");
  EXPECT_EQ(A.Linhas[5].back(), '4');
  EXPECT_EQ(A.Linhas[6].size(), 311u);

  TArquivoFolli E;
  TNotaFolli CanceladaEntrada = Com2Itens;
  CanceladaEntrada.Origem = TOrigemNotaFolli::EntradaPropria;
  CanceladaEntrada.StatusNota = "C";
  AcrescentaNotaFolli(E, CanceladaEntrada, "I");
  TNotaFolli Recebida = Com2Itens;
  Recebida.Origem = TOrigemNotaFolli::Recebida;
  Recebida.CodigoNota = 0;
  AcrescentaNotaFolli(E, Recebida, "I");
  EXPECT_EQ(E.Notas, 2);
  ASSERT_EQ(E.Linhas.size(), 3u);
  EXPECT_EQ(E.Linhas[0].size(), 47u);
}

TEST(ProdutoFolli, LinhaDe602Posicoes) {
  TProdutoFolli P{7, "01.001.0001", "PARAFUSO SEXTAVADO 1/4 POLEGADA ACO", "7318.15.00", "UN"};
  const std::string Esperada =
      "598,"
      "00007"
      "PARAFUSO SEXTAVADO 1/4 POLEGAD"
      "7318.15.00  "
      "UN" +
      Brancos(508) + "01.001.0001   " + Brancos(27);
  EXPECT_EQ(ProdutoFolli(P), Esperada);
  EXPECT_EQ(Esperada.size(), 602u);
  P.Grade = 100000;
  EXPECT_EQ(ProdutoFolli(P).substr(4, 5), "#####");
}

TEntidadeFolli Empresa() {
  TEntidadeFolli E;
  E.Codigo = 42;
  E.Cnpj = "11.222.333/0001-81";
  E.PessoaJuridica = "S";
  E.Nome = "COMERCIO DE FERRAGENS PAULISTA LTDA";
  E.NomeReduzido = "FERRAGENS PAULISTA";
  E.Endereco = "RUA DAS INDUSTRIAS METALURGICAS";
  E.Numero = "1500";
  E.Complemento = "GALPAO 3";
  E.Bairro = "DISTRITO INDUSTRIAL";
  E.Cep = "13000-000";
  E.Cidade = "CAMPINAS";
  E.SiglaEstado = "SP";
  E.TelefoneComercial = "(19) 3232-1000";
  E.TelefoneResidencial = "(19) 9999-0000";
  E.TelefoneFax = "(19) 3232-1001";
  E.InscricaoEstadual = "244.123.456.119";
  E.ContaCliente = "1.1.2.01";
  E.ContaFornecedor = "2.1.1.07";
  return E;
}

TEST(EntidadeFolli, LinhaDe279PosicoesNosDoisArquivos) {
  TArquivosEntidadesFolli A;
  AcrescentaEntidadeFolli(A, Empresa(), TTipoEntidadeFolli::Cliente);
  AcrescentaEntidadeFolli(A, Empresa(), TTipoEntidadeFolli::Fornecedor);
  // The address's three parts, 41 characters, cut at 40.
  const std::string Inicio =
      "275,"
      "00042"
      "11.222.333/0001-81"
      "COMERCIO DE FERRAGENS PAULISTA LTDA     "
      "FERRAGENS PAULI"
      "RUA DAS INDUSTRIAS METALURGICAS 1500 GAL"
      "DISTRITO INDUSTRIAL "
      "13000-000"
      "CAMPINAS                 "
      "SP"
      "(19) 3232-1000 "
      "(19) 3232-1001 "
      "244.123.456.119";
  ASSERT_EQ(A.Clientes.size(), 1u);
  ASSERT_EQ(A.Fornecedores.size(), 1u);
  EXPECT_EQ(A.Clientes[0], Inicio + "1.1.2.01       " + Brancos(41));
  EXPECT_EQ(A.Fornecedores[0], Inicio + "2.1.1.07       " + Brancos(41));
  EXPECT_EQ(A.Clientes[0].size(), 279u);
  EXPECT_EQ(A.ClientesExportados, 1);
  EXPECT_EQ(A.FornecedoresExportados, 1);
}

TEST(EntidadeFolli, DocumentoEmBrancoVaiParaOsErros) {
  TArquivosEntidadesFolli A;
  TEntidadeFolli Zeros = Empresa();
  Zeros.Cnpj = "00.000.000/0000-00";
  AcrescentaEntidadeFolli(A, Zeros, TTipoEntidadeFolli::Cliente);
  TEntidadeFolli SemCpf = Empresa();
  SemCpf.PessoaJuridica = "N";
  SemCpf.Cpf = "   .   .   -  ";
  AcrescentaEntidadeFolli(A, SemCpf, TTipoEntidadeFolli::Cliente);
  TEntidadeFolli Fornecedor = SemCpf;
  Fornecedor.Cpf = "";
  AcrescentaEntidadeFolli(A, Fornecedor, TTipoEntidadeFolli::Fornecedor);
  EXPECT_EQ(A.Clientes.size(), 1u);
  EXPECT_EQ(A.ClientesExportados, 1);
  EXPECT_EQ(A.ClientesComProblema, 1);
  EXPECT_EQ(A.FornecedoresComProblema, 1);
  ASSERT_EQ(A.Erros.size(), 2u);
  EXPECT_EQ(A.Erros[0],
            "Cliente sem CNPJ/CPF Código:00042 Nome:COMERCIO DE FERRAGENS PAULISTA LTDA      "
            "Telefone:(19) 9999-0000 ");
  EXPECT_EQ(A.Erros[1].substr(0, 24), "Fornecedor sem CNPJ/CPF ");
  EXPECT_EQ(ResumoEntidadesFolli(A),
            "Clientes Exportados:1\rFornecedores Exportados:0\rClientes com problemas não exportados:1\r"
            "Fornecedores com problemas não  Exportados:1");
}

}  // namespace teste_folli
