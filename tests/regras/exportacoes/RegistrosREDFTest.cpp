// The REDF records from plain values, the two files of a selection and
// their structure as the published layout gives it.
#include <gtest/gtest.h>

#include "regras/exportacoes/RegistrosREDF.h"
#include "tests/comum/VerificaArquivosFiscais.h"

namespace teste_redf {

TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

TNotaREDF Nota(int64_t Numero, int Dia) {
  TNotaREDF N;
  N.DescricaoNaturezas = "VENDA DE MERCADORIA";
  N.Serie = "1";
  N.Numero = Numero;
  N.Emissao = EncodeDate(2024, 3, Dia);
  N.EntradaSaida = "S";
  N.Cnpj = "22.333.444/0001-81";
  N.Nome = "CLIENTE LTDA ";
  N.Endereco = "RUA A";
  N.NumeroEndereco = "10";
  N.Bairro = "CENTRO";
  N.Cidade = "CAMPINAS";
  N.Uf = "SP";
  N.Cep = "13010-000";
  N.InscEstadual = "244.123.456.119";
  N.Pais = 1;
  N.NomePais = "BRASIL";
  N.Status = "N";
  N.TotalMercadorias = D("30");
  N.TotalNota = D("30");
  N.TipoFrete = 1;
  N.Itens = {{"P1", "PARAFUSO", "5.102", "7318.15.00", "UN", D("2"), D("10"), 0, 0, D("18"), D("0"), D("0")},
             {"P2", "PORCA", "5.102", "7318.16.00", "UN", D("1"), D("10"), 0, 0, D("18"), D("0"), D("0")}};
  N.Naturezas = {{"5.102", D("30")}};
  N.Parcelas = {{"123/1", D("30"), EncodeDate(2024, 4, 15)}};
  return N;
}

std::string ComBom(const std::vector<std::string>& Linhas) {
  std::string Bytes = "\xEF\xBB\xBF";
  for (const std::string& L : Linhas) Bytes += L + "\r\n";
  return Bytes;
}

TEST(RegistrosREDF, CabecalhoETrailerExatos) {
  TOpcoesREDF O;
  O.Mensagens = TMensagensREDF::Nenhuma;
  TNotaREDF SemParcela = Nota(124, 31);
  SemParcela.Parcelas.clear();
  SemParcela.Itens.resize(1);
  const TArquivosREDF A = GeraREDF("11.222.333/0001-81", "", {SemParcela, Nota(123, 1)}, O);
  ASSERT_FALSE(A.Inclusao.empty());
  EXPECT_EQ(A.Inclusao.front(), "10|1,00|11222333000181|01/03/2024|31/03/2024");
  EXPECT_EQ(A.Inclusao.back(), "90|00002|00003|00002|00002|00001");
  EXPECT_TRUE(A.Cancelamento.empty());
  EXPECT_EQ(FalhasREDF(ComBom(A.Inclusao)), std::vector<std::string>{});
  // Series and number order.
  EXPECT_EQ(A.Inclusao[1].substr(0, 31), "20|I||VENDA DE MERCADORIA|1|123");
}

TEST(RegistrosREDF, Registro20Exato) {
  TNotaREDF N = Nota(123, 15);
  N.Saida = EncodeDate(2024, 3, 16);
  N.HoraSaida = EncodeTime(8, 30, 5, 0);
  N.Naturezas = {{"6.102", D("1")}, {"5.102", D("29")}};
  EXPECT_EQ(Registro20REDF(N, 'R', "1.234.567-8"),
            "20|R||VENDA DE MERCADORIA|1|123|15/03/2024 00:00:00|16/03/2024 08:30:05|1|5102||12345678|22333444000181|"
            "CLIENTE LTDA|RUA A|10||CENTRO|CAMPINAS|SP|13010000|BRASIL||244123456119");
}

TEST(RegistrosREDF, CanceladaNosDoisArquivos) {
  TNotaREDF C = Nota(200, 20);
  C.Status = "C";
  C.MotivoCancelamento = "ERRO DE\r\nDIGITACAO";
  const TArquivosREDF A = GeraREDF("11222333000181", "", {Nota(100, 5), C}, TOpcoesREDF{});
  ASSERT_EQ(A.Cancelamento.size(), 3u);
  EXPECT_EQ(A.Cancelamento[0], "10|1,00|11222333000181|20/03/2024|20/03/2024");
  EXPECT_EQ(A.Cancelamento[1].substr(0, 44), "20|C|ERRO DE DIGITACAO|VENDA DE MERCADORIA|1");
  EXPECT_EQ(A.Cancelamento[2], "90|00001|00000|00000|00000|00000");
  EXPECT_EQ(A.Canceladas, 1);
  EXPECT_EQ(A.Contagem.R20, 2);
  EXPECT_EQ(FalhasREDF(ComBom(A.Inclusao)), std::vector<std::string>{});
  EXPECT_EQ(FalhasREDF(ComBom(A.Cancelamento)), std::vector<std::string>{});
  EXPECT_EQ(MensagemREDF(A),
            "Arquivo REDF gerado com sucesso !\r\rRegiotros Tipo 20: 00000002\rRegiotros Tipo 30: 00000004\r"
            "Regiotros Tipo 40: 00000002\rRegiotros Tipo 50: 00000002\rRegiotros Tipo 60: 00000002\r"
            "Notas Canceladas.: 00000001\r");
}

TEST(RegistrosREDF, ClienteEstrangeiro) {
  for (int Pais : {0, 105}) {
    TNotaREDF N = Nota(1, 1);
    N.Pais = Pais;
    const std::string L = Registro20REDF(N, 'I', "");
    EXPECT_NE(L.find("|CLIENTE LTDA|RUA A|10||CENTRO|EXTERIOR|EX||BRASIL||"), std::string::npos) << L;
  }
}

TEST(RegistrosREDF, Itens) {
  TNotaREDF N = Nota(1, 1);
  N.Itens = {{"", "FRETE", "5.102", "", "", D("0"), D("0"), 0, 0, D("0"), D("0"), D("0")}};
  EXPECT_EQ(Registros30REDF(N), std::vector<std::string>{"30|0|Nota Fiscal Complementar sem Itens||00|0,0000|0,0000|"
                                                         "0,00|000|0,00|0,00|0,00"});
  N = Nota(1, 1);
  N.Itens[0] = {
      "P1",     std::string(130, 'A'), "5.102", "7318.15.00", "UN", D("3.5"), D("10.005"), 1, 10, D("12"), D("5"),
      D("1.75")};
  N.Itens[1].CodigoProduto = " ";
  N.Naturezas = {{"5.405", D("1")}, {"5.102", D("35.02")}};
  const std::vector<std::string> L = Registros30REDF(N);
  ASSERT_EQ(L.size(), 1u);
  EXPECT_EQ(L[0],
            "30|P1|" + std::string(109, 'A') + " CFOP: 5102|73181500|UN|3,5000|10,0050|35,02|110|12,00|5,00|1,75");
  N.Naturezas.resize(1);
  EXPECT_EQ(Registros30REDF(N)[0].substr(6, 121), std::string(120, 'A') + "|");
}

TEST(RegistrosREDF, TotaisETransporte) {
  TNotaREDF N = Nota(1, 1);
  N.BaseIcms = D("30");
  N.TotalIcms = D("5.4");
  N.PercentualIss = D("2");
  EXPECT_EQ(Registro40REDF(N), "40|30,00|5,40|0,00|0,00|30,00|0,00|0,00|0,00|0,00|0,00|30,00|0,00|2,00|0,00");
  N.TipoFrete = 2;
  N.CpfTransportadora = "123.456.789-09";
  N.NomeTransportadora = " TRANSPORTES ";
  N.EnderecoTransportadora = "AVENIDA";
  N.NumeroTransportadora = "1000";
  N.ComplementoTransportadora = std::string(70, 'C');
  N.Volumes = D("3");
  N.PesoBruto = D("12.5");
  EXPECT_EQ(Registro50REDF(N),
            "50|1|12345678909|TRANSPORTES||AVENIDA, 1000 - " + std::string(51, 'C') + "|||||3|||||12,500");
  N.TipoFrete = 0;
  EXPECT_EQ(Registro50REDF(N).substr(0, 5), "50|0|");
}

TEST(RegistrosREDF, Registro60) {
  TNotaREDF N = Nota(1, 1);
  N.MensagemCalculada = "ICMS\tDESTACADO";
  N.MensagemFiscal = "LEI 1";
  N.MensagemAdicional = "OBRIGADO\r\nVOLTE";
  EXPECT_EQ(Registro60REDF(N, TMensagensREDF::Todas),
            "60|123/1 Vcto: 15/04/24 Vlr: 30.00 ||ICMS DESTACADO LEI 1 OBRIGADO VOLTE");
  EXPECT_EQ(Registro60REDF(N, TMensagensREDF::SoNaoFiscal), "60|123/1 Vcto: 15/04/24 Vlr: 30.00 ||OBRIGADO VOLTE");
  EXPECT_EQ(Registro60REDF(N, TMensagensREDF::SoFiscal), "60|123/1 Vcto: 15/04/24 Vlr: 30.00 ||ICMS DESTACADO LEI 1");
  N.Parcelas.clear();
  EXPECT_EQ(Registro60REDF(N, TMensagensREDF::Nenhuma), std::nullopt);
}

TEST(RegistrosREDF, SelecaoVaziaNaoGeraArquivo) {
  const TArquivosREDF A = GeraREDF("11222333000181", "", {}, TOpcoesREDF{});
  EXPECT_TRUE(A.Inclusao.empty());
  EXPECT_TRUE(A.Cancelamento.empty());
}

TEST(RegistrosREDF, VerificadorAcusaContagemErrada) {
  const TArquivosREDF A = GeraREDF("11222333000181", "", {Nota(1, 1)}, TOpcoesREDF{});
  std::vector<std::string> Linhas = A.Inclusao;
  Linhas.back() = "90|00002|00002|00001|00001|00001";
  EXPECT_FALSE(FalhasREDF(ComBom(Linhas)).empty());
  EXPECT_FALSE(FalhasREDF(ComBom(A.Inclusao).substr(3)).empty());
}

}  // namespace teste_redf
