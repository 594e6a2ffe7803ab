// The São Paulo RPS batch file: a three-RPS batch against a file written
// by hand from the layout's table (positions, padding, decimals, line ends),
// the N(w, d) fields and the taxation letters.
#include "regras/servicos/ArquivoRps.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/base/Texto.h"

namespace {

std::string B(int N) { return std::string(static_cast<size_t>(N), ' '); }
std::string Z(int N) { return std::string(static_cast<size_t>(N), '0'); }

Currency C(const char* Texto) { return Currency::DeTexto(Texto); }

// A company client in São Paulo with its CCM, ISS withheld.
TRpsArquivo RpsEmpresa() {
  TRpsArquivo R;
  R.CodigoRps = 1;
  R.SerieRPS = "A";
  R.StatusNota = "N";
  R.DataEmissaoRPS = EncodeDate(2024, 3, 5);
  R.SituacaoTributariaIss = 1;
  R.ServicoNoMunicipio = true;
  R.RetemISS = true;
  R.ValorServico = C("1500");
  R.PercentualIss = C("2");
  R.ValorPISRetido = C("9.75");
  R.ValorCOFINSRetido = C("45");
  R.ValorIRRetido = C("22.5");
  R.ValorCSLL = C("15");
  R.ValorTotalImpostos = C("200");
  R.CodigoServico = "07.02";
  R.CNPJ = "33.444.555/0001-81";
  R.InscricaoCCM = "1.234.567-8";
  R.NomeCliente = "ENGENHARIA LTDA";
  R.Endereco = "RUA UM";
  R.Numero = "10";
  R.Bairro = "CENTRO";
  R.Cidade = "São Paulo";
  R.UF = "SP";
  R.CEP = "01001-000";
  R.Email = "a@b.com";
  R.CodigoMunicipio = 3550308;
  R.Itens = {{.Descricao = "MONTAGEM", .Quantidade = C("1"), .ValorUnitario = C("1500"), .ValorTotal = C("1500")}};
  return R;
}

// A person in Rio de Janeiro: two services, the customer's order, two
// instalments and messages with line breaks.
TRpsArquivo RpsPessoa() {
  TRpsArquivo R;
  R.CodigoRps = 2;
  R.SerieRPS = "A";
  R.StatusNota = "N";
  R.DataEmissaoRPS = EncodeDate(2024, 3, 6);
  R.SituacaoTributariaIss = 1;
  R.ValorServico = C("250");
  R.ValorTotalDesconto = C("10");
  R.PercentualIss = C("5");
  R.CodigoServico = "1401";
  R.CPF = "123.456.789-09";
  R.InscricaoCCM = "9876543";
  R.InscEstadual = "ISENTO";
  R.NomeCliente = "JOSÉ DA SILVA";
  R.Endereco = "AV. ATLÂNTICA";
  R.Numero = "1702";
  R.Complemento = "APTO 3";
  R.Bairro = "COPACABANA";
  R.Cidade = "Rio de Janeiro";
  R.UF = "RJ";
  R.CEP = "22021-001";
  R.CodigoMunicipio = 3304557;
  R.PedidoCliente = "PC-77";
  R.MensagemFiscal = "Linha 1\r\nLinha 2";
  R.MensagemAdicional = " Obs ";
  R.Itens = {{.Descricao = "REVISÃO", .Quantidade = C("2"), .ValorUnitario = C("100"), .ValorTotal = C("200")},
             {.Descricao = " PEÇAS ", .Quantidade = C("1.5"), .ValorUnitario = C("33.333"), .ValorTotal = C("50")}};
  R.Parcelas = {{.Numero = 1, .Quantidade = 2, .Vencimento = EncodeDate(2024, 4, 6), .Valor = C("120")},
                {.Numero = 2, .Quantidade = 2, .Vencimento = EncodeDate(2024, 5, 6), .Valor = C("120")}};
  return R;
}

// A cancelled RPS of a client abroad without documents, paid on the day.
TRpsArquivo RpsCancelado() {
  TRpsArquivo R;
  R.CodigoRps = 3;
  R.SerieRPS = "A";
  R.StatusNota = "C";
  R.DataEmissaoRPS = EncodeDate(2024, 3, 7);
  R.SituacaoTributariaIss = 1;
  R.Pais = 105;
  R.ValorServico = C("12345678.9");
  R.PercentualIss = C("100");
  R.CodigoServico = "0101";
  R.InscricaoCCM = "555";
  R.NomeCliente = "FOREIGN CO";
  R.CodigoMunicipio = 9999999;
  R.Itens = {{.Descricao = "CONSULTORIA", .Quantidade = C("1"), .ValorUnitario = C("10"), .ValorTotal = C("10")}};
  R.Parcelas = {{.Numero = 1, .Quantidade = 1, .Vencimento = EncodeDate(2024, 3, 7), .Baixa = EncodeDate(2024, 3, 7),
                 .Valor = C("12345678.9")}};
  return R;
}

TEST(ArquivoRpsSaoPaulo, LoteDeTresRpsComoOLayout) {
  const TOpcoesArquivoRps Opcoes{.DetalhaValoresItem = true, .CasasDecimaisQtde = 3};
  std::string Arquivo = CabecalhoRpsSaoPaulo("12.345.678", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
  Currency Total;
  for (const TRpsArquivo& R : {RpsEmpresa(), RpsPessoa(), RpsCancelado()}) {
    Arquivo += DetalheRpsSaoPaulo(R, Opcoes);
    Total += ValorRps(R);
  }
  Arquivo += RodapeRpsSaoPaulo(3, Total, Currency());

  // By hand, field after field of the layout's table.
  const std::string Cabecalho = "1" "002" "12345678" "20240301" "20240331" "\r\n";
  const std::string Empresa =
      "6" "RPS  " "A    " "000000000001" "20240305" "T"
      "000000000150000" "000000000000000" "00702" "0200" "1" "2" "33444555000181" "12345678" "000000000000"
      "ENGENHARIA LTDA" + B(60) + B(3) + "RUA UM" + B(44) + "10" + B(8) + B(30) + "CENTRO" + B(24) +
      "São Paulo" + B(41) + "SP" "01001000" "a@b.com" + B(68) +
      "000000000000975" "000000000004500" "000000000000000" "000000000002250" "000000000001500"
      "000000000020000" "01333" "IBPT      " + Z(12) + Z(12) + "0000000" + B(200) +
      B(10) + "|MONTAGEM 1 x R$ 1.500,00 = R$ 1.500,00" "\r\n";
  const std::string Pessoa =
      "6" "RPS  " "A    " "000000000002" "20240306" "F"
      "000000000024000" "000000000000000" "01401" "0500" "2" "1" "00012345678909" "00000000" "000000000000"
      "JOSÉ DA SILVA" + B(62) + B(3) + "AV. ATLÂNTICA" + B(37) + "1702" + B(6) + "APTO 3" + B(24) +
      "COPACABANA" + B(20) + "Rio de Janeiro" + B(36) + "RJ" "22021001" + B(75) +
      "000000000000000" "000000000000000" "000000000000000" "000000000000000" "000000000000000"
      "000000000000000" "00000" + B(10) + Z(12) + Z(12) + "3304557" + B(200) + B(10) +
      "|REVISÃO 2 x R$ 100,00 = R$ 200,00|PEÇAS 1,5 x R$ 33,33 = R$ 50,00|Pedido: PC-77|"
      "|Parc: 1/2 Vcto: 06/04/24 R$ 120,00|Parc: 2/2 Vcto: 06/05/24 R$ 120,00||Linha 1|Linha 2||Obs" "\r\n";
  const std::string Cancelado =
      "6" "RPS  " "A    " "000000000003" "20240307" "C"
      "000001234567890" "000000000000000" "00101" "#####" "2" "3" "00000000000000" "00000555" "000000000000"
      "FOREIGN CO" + B(65) + B(3) + B(50) + B(10) + B(30) + B(30) + B(50) + B(2) + "00000000" + B(75) +
      "000000000000000" "000000000000000" "000000000000000" "000000000000000" "000000000000000"
      "000000000000000" "00000" + B(10) + Z(12) + Z(12) + "0000000" + B(200) + B(10) +
      "|CONSULTORIA 1 x R$ 10,00 = R$ 10,00||Parc: 1/1 Vcto: 07/03/24, recebido em 07/03/24" "\r\n";
  const std::string Rodape = "9" "0000003" "000001234741890" "000000000000000" "\r\n";
  EXPECT_EQ(Arquivo, Cabecalho + Empresa + Pessoa + Cancelado + Rodape);
  // Each detail's fixed part ends at position 776.
  for (const std::string* Linha : {&Empresa, &Pessoa, &Cancelado})
    EXPECT_EQ(Utf8::Copia(*Linha, 776, 10), B(10));
}

TEST(ArquivoRpsSaoPaulo, NumerosDoLayout) {
  const struct {
    const char* Valor;
    int Largura, Decimais;
    const char* Esperado;
  } Casos[] = {
      {"100.5", 15, 2, "000000000010050"}, {"0", 15, 2, "000000000000000"}, {"2.125", 4, 2, "0213"},
      {"2.124", 4, 2, "0212"},             {"99.99", 4, 2, "9999"},         {"100", 4, 2, "#####"},
      {"12345", 4, 0, "####"},             {"7", 3, 0, "007"},              {"13.3333", 5, 2, "01333"},
  };
  for (const auto& Caso : Casos)
    EXPECT_EQ(NumeroRps(C(Caso.Valor), Caso.Largura, Caso.Decimais), Caso.Esperado) << Caso.Valor;
}

TEST(ArquivoRpsSaoPaulo, LetraDaTributacao) {
  const struct {
    const char* Caso;
    const char* Status;
    bool Simples;
    int Dia, Mes, Ano;
    const char* Iss;
    int Pais, Situacao;
    bool NoMunicipio;
    char Letra;
  } Casos[] = {
      {"cancelada", "C", true, 5, 3, 2024, "2", 1, 1, true, 'C'},
      {"Simples", "N", true, 5, 3, 2024, "2", 105, 2, false, 'T'},
      {"antes de 23/02/2015 sem ISS", "N", false, 22, 2, 2015, "0", 1, 2, true, 'I'},
      {"antes de 23/02/2015 no município", "N", false, 22, 2, 2015, "2", 1, 2, true, 'T'},
      {"antes de 23/02/2015 fora", "N", false, 1, 1, 2015, "2", 1, 2, false, 'F'},
      {"exterior", "N", false, 23, 2, 2015, "0", 105, 1, true, 'P'},
      {"tributada no município", "N", false, 5, 3, 2024, "2", 1, 1, true, 'T'},
      {"tributada fora", "N", false, 5, 3, 2024, "2", 1, 1, false, 'F'},
      {"isenta", "N", false, 5, 3, 2024, "2", 1, 2, true, 'A'},
      {"isenta fora", "N", false, 5, 3, 2024, "2", 1, 2, false, 'B'},
      {"imune", "N", false, 5, 3, 2024, "2", 1, 3, true, 'M'},
      {"imune fora", "N", false, 5, 3, 2024, "2", 1, 3, false, 'N'},
      {"suspensa", "N", false, 5, 3, 2024, "2", 1, 4, true, 'X'},
      {"suspensa fora", "N", false, 5, 3, 2024, "2", 1, 4, false, 'V'},
      {"outra", "N", false, 5, 3, 2024, "2", 1, 9, true, ' '},
  };
  for (const auto& Caso : Casos) {
    TRpsArquivo R;
    R.StatusNota = Caso.Status;
    R.DataEmissaoRPS = EncodeDate(Caso.Ano, Caso.Mes, Caso.Dia);
    R.PercentualIss = C(Caso.Iss);
    R.Pais = Caso.Pais;
    R.SituacaoTributariaIss = Caso.Situacao;
    R.ServicoNoMunicipio = Caso.NoMunicipio;
    EXPECT_EQ(TributacaoRpsSaoPaulo(R, {.SimplesNacional = Caso.Simples}), Caso.Letra) << Caso.Caso;
  }
}

TEST(ArquivoRpsSaoPaulo, DatasVaziasEPedidoDoItem) {
  EXPECT_EQ(CabecalhoRpsSaoPaulo("", 0, 0), "1" "002" "00000000" "18991230" "18991230" "\r\n");
  TRpsArquivo R;
  R.Itens = {{.Descricao = "SERVICO", .NumeroPedidoVenda = 45, .ItemPedidoCliente = 2}};
  EXPECT_EQ(DiscriminacaoRpsSaoPaulo(R, {.PedidoVendaNaNFSe = true}), B(10) + "|45/2 SERVICO ");
  EXPECT_EQ(DiscriminacaoRpsSaoPaulo(R, {}), B(10) + "|SERVICO ");
  EXPECT_THROW(LinhaRps({{.Posicao = 1, .Largura = 2, .Formato = TFormatoRps::Texto},
                         {.Posicao = 4, .Largura = 1, .Formato = TFormatoRps::Texto}}),
               std::logic_error);
}

}  // namespace

namespace {

// A company client of a service in Barueri with IR and CSLL withheld.
TRpsArquivo RpsBarueri() {
  TRpsArquivo R;
  R.SerieNotaFiscal = "1";
  R.SerieRPS = "1";
  R.CodigoRps = 15;
  R.DataEmissaoRPS = EncodeDate(2024, 3, 5);
  R.HoraEmissaoRPS = EncodeTime(14, 30, 5, 0);
  R.StatusNota = "N";
  R.CodigoServico = "07.02";
  R.ServicoNoMunicipio = true;
  R.EnderecoServico = "AV SERVICO";
  R.NumeroEndServico = "5";
  R.BairroEndServico = "ALPHAVILLE";
  R.CidadeEndServico = "BARUERI";
  R.UFEndServico = "SP";
  R.CEPEndServico = "06454-000";
  R.ValorServico = C("1000");
  R.ValorIRRetido = C("15");
  R.ValorCSLL = C("10");
  R.ValorISS = C("20");
  R.TotalNotaSaida = C("975");
  R.CNPJ = "33.444.555/0001-81";
  R.NomeCliente = "ENGENHARIA LTDA";
  R.Endereco = "RUA UM";
  R.Numero = "10";
  R.Bairro = "CENTRO";
  R.Cidade = "SAO PAULO";
  R.UF = "SP";
  R.CEP = "01001-000";
  R.Email = "a@b.com";
  R.CondicaoPagamento = "30 DIAS";
  R.Itens = {{.Descricao = "MONTAGEM", .Quantidade = C("2"), .ValorUnitario = C("500"), .ValorTotal = C("1000")}};
  return R;
}

// A cancelled RPS of a client abroad with INSS and ISS withheld.
TRpsArquivo RpsBarueriCancelado() {
  TRpsArquivo R;
  R.SerieNotaFiscal = "1";
  R.SerieRPS = "1";
  R.CodigoRps = 16;
  R.DataEmissaoRPS = EncodeDate(2024, 3, 6);
  R.HoraEmissaoRPS = EncodeTime(9, 0, 0, 0);
  R.StatusNota = "C";
  R.CodigoNota = 1234;
  R.DataEmissao = EncodeDate(2024, 3, 6);
  R.MotivoCancelamento = "ERRO DE DIGITACAO";
  R.CodigoServico = "0101";
  R.ValorServico = C("300");
  R.ValorINSS = C("33");
  R.ValorISS = C("15");
  R.RetemISS = true;
  R.TotalNotaSaida = C("252");
  R.ValorTotalImpostos = C("40.5");
  R.Pais = 105;
  R.CodigoPaisBarueri = 77;
  R.NomeCliente = "FOREIGN CO";
  R.Email = "x@y.com";
  R.CondicaoPagamento = "A VISTA";
  R.MensagemAdicional = "Obs\r\nfinal";
  R.Itens = {{.Descricao = "CONSULTORIA", .Quantidade = C("1"), .ValorUnitario = C("300"), .ValorTotal = C("300")}};
  return R;
}

TEST(ArquivoRpsBarueri, LoteComRetencoesECanceladaComoOLayout) {
  std::string Arquivo = CabecalhoRpsBarueri("1.234.567", EncodeDate(2024, 3, 8), 1);
  int Linhas = 0;
  Currency Servicos, Retencoes;
  for (const TRpsArquivo& R : {RpsBarueri(), RpsBarueriCancelado()}) {
    Arquivo += DetalheRpsBarueri(R, Linhas);
    Servicos += ValorRps(R);
    Retencoes += RetencoesRpsBarueri(R);
  }
  Arquivo += RodapeRpsBarueri(Linhas, Servicos, Retencoes);
  EXPECT_EQ(Linhas, 4);

  const std::string Cabecalho = "1" "1234567" "PMB002" "20240308" "001" "\r\n";
  const std::string Detalhe =
      "2RPS  " "1   " "1    " "0000000015" "20240305" "143005" "E" "00" "0000000" + B(5) + B(8) + B(180) +
      "000000702" "1" "2" "AV SERVICO" + B(65) + "5" + B(8) + B(30) + "ALPHAVILLE" + B(30) + "BARUERI" + B(33) +
      "SP" "06454000" "000002" "000000000050000" + B(5) + "000000000002500" "2" + B(3) + " " "2" +
      "33444555000181" "ENGENHARIA LTDA" + B(45) + "RUA UM" + B(69) + "10" + B(7) + B(30) + "CENTRO" + B(34) +
      "SAO PAULO" + B(31) + "SP" "01001000" "a@b.com" + B(145) + "000015" "000000000097500" "30 DIAS" + B(8) +
      "MONTAGEM" + B(992) + "\r\n"
      "301" "000000000001500" "\r\n"
      "304" "000000000001000" "\r\n";
  const std::string Descricao =
      "CONSULTORIA|Obs|final|Retenção INSS .......... R$      33,00|Retenção ISS ........... R$      15,00|"
      "Valor Liquido .......... R$     252,00|Valor Aproximado dos Impostos R$ 40,50 (13,50%). Fonte IBPT.";
  const std::string Cancelado =
      "2RPS  " "1   " "1    " "0000000016" "20240306" "090000" "C" "02" "0001234" "1    " "20240306" +
      std::string("ERRO DE DIGITACAO") + B(163) + "000000101" "2" "2" + B(75) + B(9) + B(30) + B(40) + B(40) + B(2) +
      "00000000" "000001" "000000000030000" + B(5) + "000000000000000" "1" "077" "2" " " "00000000000000" +
      "FOREIGN CO" + B(50) + B(75) + B(9) + B(30) + B(40) + B(40) + B(2) + "00000000" "x@y.com" + B(145) +
      "000016" "000000000026700" "A VISTA" + B(8) + Descricao + B(1000 - static_cast<int>(Utf8::Tamanho(Descricao))) +
      "\r\n";
  const std::string Rodape = "9" "0000006" "000000000130000" "000000000002500" "\r\n";
  EXPECT_EQ(Arquivo, Cabecalho + Detalhe + Cancelado + Rodape);
  EXPECT_EQ(Utf8::Tamanho(Cancelado), 1972u);
}

TEST(ArquivoRpsBarueri, DescricaoRecusada) {
  TRpsArquivo Dois = RpsBarueri();
  Dois.Itens.push_back(Dois.Itens.front());
  TRpsArquivo Nenhum = RpsBarueri();
  Nenhum.Itens.clear();
  TRpsArquivo Catorze = RpsBarueri();
  Catorze.Itens.front().Descricao = "L1|L2|L3|L4|L5|L6|L7|L8|L9|L10|L11|L12|L13|L14";
  const std::string Item = "Nota Fiscal de Serviços para Barueri só pode ter um item.";
  const std::string Linhas = "Descrição dos Serviços e/ou Mensagem com mais de 13 linhas.\rRPS: 15 Série: 1";
  for (const auto& [R, Mensagem] : {std::pair{Dois, Item}, {Nenhum, Item}, {Catorze, Linhas}}) {
    std::string Erro;
    try {
      DiscriminacaoRpsBarueri(R);
    } catch (const std::runtime_error& E) {
      Erro = E.what();
    }
    EXPECT_EQ(Erro, Mensagem);
  }
  // Thirteen lines of 76 characters are 1000 with their separators.
  TRpsArquivo Treze = RpsBarueri();
  std::string Texto;
  for (int I = 0; I < 13; ++I) Texto += (I ? "|" : "") + std::string(76, static_cast<char>('a' + I));
  Treze.Itens.front().Descricao = Texto;
  EXPECT_EQ(DiscriminacaoRpsBarueri(Treze), Texto);
}

}  // namespace
