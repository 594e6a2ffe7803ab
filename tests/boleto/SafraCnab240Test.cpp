// Banco Safra CNAB 240: headers, segments P, Q and R, trailers and the return.
#include <gtest/gtest.h>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

void PreparaSafraCnab240(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBancoSafra, c240);
  Boleto.Cedente.AtribuiAgencia("00400");
  Boleto.Cedente.AtribuiConta("00027824");
  Boleto.Cedente.ContaDigito = "7";
  Boleto.NomeArqRetorno = "safra.ret ";
}

TVEZuTitulo& NovoTituloSafraCnab240(TVEZuBoleto& Boleto, const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("1");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF" + NossoNumero;
  T.SeuNumero = "PED-" + NossoNumero;
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto("10"));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.Cidade = "Sao Paulo";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "01310-100";
  return T;
}

std::vector<std::string> Linhas(const std::string& Texto) {
  return LinhasDaRemessa({Texto});
}

}  // namespace

TEST(SafraCnab240, Remessa) {
  TVEZuBoleto Boleto;
  PreparaSafraCnab240(Boleto);
  Boleto.DataCreditoLanc = EncodeDate(2025, 3, 4);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();

  TVEZuTitulo& Novo = NovoTituloSafraCnab240(Boleto, "1");
  Novo.AtribuiVencimento(EncodeDate(2025, 3, 20));
  Novo.DataProtesto = EncodeDate(2025, 3, 27);
  Novo.DiasDeProtesto = 5;
  Novo.TipoDiasProtesto = tcdUteis;
  Novo.TipoDesconto = tdValorAntecipacaoDiaCorrido;
  Novo.ValorMoraJuros = Currency::DeTexto("1");
  Novo.AtribuiCodigoMora("2");
  Novo.EspecieDoc = "NR";
  Novo.Sacado.SacadoAvalista.Pessoa = pJuridica;
  Novo.Sacado.SacadoAvalista.CNPJCPF = "44.555.666/0001-91";
  Novo.Sacado.SacadoAvalista.NomeAvalista = "Avalista Ltda";
  Novo.Mensagem = {"Primeira linha"};
  TVEZuTitulo& Baixa = NovoTituloSafraCnab240(Boleto, "2");
  Baixa.Ocorrencia.Tipo = toRemessaBaixar;
  Baixa.DataProtesto = 0;
  Baixa.EspecieDoc = "13";
  Baixa.Instrucao1 = "16";
  TVEZuTitulo& Errado = NovoTituloSafraCnab240(Boleto, "3");
  Errado.EspecieDoc = "XX";

  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(5)};
  Remessa.push_back(Banco.MontaDetalheRemessa240(Novo));
  Remessa.push_back(Banco.MontaDetalheRemessa240(Baixa));
  EXPECT_EQ(MensagemDe([&] { Banco.MontaDetalheRemessa240(Errado); }),
            "Espécie de documento informada incorretamente!");
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  const std::vector<std::string> L = LinhasDaRemessa(Remessa);
  ASSERT_EQ(L.size(), 8u);
  EXPECT_TRUE(LargurasCorretas(L, 240));
  EXPECT_EQ(Novo.Instrucao1, "");
  EXPECT_EQ(Baixa.Instrucao1, "16");

  ConfereTrechos(L[0], {{1, 18, "42200000         2"},
                        {19, 72, "11222333000181" "00000000000004567890" "00400" "5000000027824" "7 "},
                        {73, 132, PreencheDireita("EMPRESA AÇÃO LTDA", 30) +
                                      PreencheDireita("BANCO SAFRA S/A", 30)},
                        {143, 171, "103032025140509000005087" "01600"}});
  ConfereTrechos(L[1], {{1, 18, "42200011R01  045 2"}, {184, 207, "000000050303202504032025"}});
  ConfereTrechos(L[2], {{1, 17, "4220001300001P 01"},
                        {38, 62, "000000001           12112"},
                        {107, 108, "13"},
                        {118, 126, "200000000"},
                        {127, 141, Banco.FormataValorMoraJuros(Novo, 15)},
                        {142, 142, "3"},
                        {221, 229, "205 00009"}});
  ConfereTrechos(L[3], {{9, 14, "00002Q"}, {154, 169, "2044555666000191"}});
  ConfereTrechos(L[4], {{9, 14, "00003R"}, {100, 113, "Primeira linha"}});
  ConfereTrechos(L[5], {{9, 17, "00004P 02"}, {107, 108, "13"}, {221, 223, "300"}});
  ConfereTrechos(L[6], {{1, 46, "42200015         000006000002" "00000000000002000"},
                        {47, 69, "00000000000000000000000"}});
  ConfereTrechos(L[7], {{1, 35, "42299999         000001000008000000"}});

  // A linked beneficiary's titles have their own count.
  Boleto.Cedente.CaracTitulo = tcVinculada;
  Banco.MontaCabecalhoRemessa240(6);
  Banco.MontaDetalheRemessa240(Baixa);
  ConfereTrechos(Linhas(Banco.MontaRodapeRemessa240({}))[0],
                 {{18, 69, "000003" "000000" "00000000000000000" "000001" "00000000000001000"}});
  Boleto.Cedente.CaracTitulo = tcVendor;
  EXPECT_EQ(MensagemDe([&] { Banco.MontaDetalheRemessa240(Baixa); }),
            "O Banco Safra registra em CNAB 240 só títulos de cobrança simples, vinculada, "
            "caucionada ou descontada.");
}

TEST(SafraCnab240, Retorno) {
  TVEZuBoleto Boleto;
  PreparaSafraCnab240(Boleto);
  const std::string Cabecalho =
      MontaLinha(240, {{1, "42200000"}, {18, "211222333000181000004567890"},
                       {73, "EMPRESA ACAO LTDA"}, {144, "03032025"}, {158, "000007"}});
  auto SegmentoT = [](const std::string& NossoNumero, const std::string& Codigo,
                      const std::string& Motivos) {
    return MontaLinha(240, {{1, "42200013"}, {14, "T"}, {16, Codigo}, {38, NossoNumero},
                            {58, "1NF1"}, {74, "20032025"}, {82, "000000000001000"},
                            {106, "PED-1"}, {199, "000000000000150"}, {214, Motivos}});
  };
  const std::string SegmentoU =
      MontaLinha(240, {{1, "42200013"}, {14, "U"}, {18, "000000000000025"},
                       {78, "000000000001025"}, {93, "000000000001010"},
                       {138, "2103202524032025"}});
  const std::string SegmentoY = MontaLinha(240, {{1, "42200013"}, {14, "Y"}});
  Boleto.Banco.BancoClass().LeRetorno240(
      {Cabecalho, MontaLinha(240, {{1, "42200011"}}), SegmentoU,
       SegmentoT("261730011", "06", ""), SegmentoY, SegmentoU,
       SegmentoT("000000002", "03", "012  "), MontaLinha(240, {{1, "42200015"}}),
       MontaLinha(240, {{1, "42299999"}})});
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  EXPECT_EQ(Boleto.NumeroArquivo, 7);
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  const TVEZuTitulo& Pago = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Pago.NossoNumero(), "261730011");
  EXPECT_EQ(Pago.Ocorrencia.Tipo, toRetornoLiquidado);
  EXPECT_EQ(Pago.Vencimento(), EncodeDate(2025, 3, 20));
  EXPECT_EQ(Pago.ValorDocumento(), Currency::DeTexto("10"));
  EXPECT_EQ(Pago.ValorDespesaCobranca, Currency::DeTexto("1.5"));
  EXPECT_EQ(Pago.ValorMoraJuros, Currency::DeTexto("0.25"));
  EXPECT_EQ(Pago.ValorPago, Currency::DeTexto("10.25"));
  EXPECT_EQ(Pago.ValorRecebido, Currency::DeTexto("10.10"));
  EXPECT_EQ(Pago.DataOcorrencia, EncodeDate(2025, 3, 21));
  EXPECT_EQ(Pago.DataCredito, EncodeDate(2025, 3, 24));
  const TVEZuTitulo& Recusado = Boleto.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(Recusado.Ocorrencia.Tipo, toRetornoRegistroRecusado);
  EXPECT_EQ(Recusado.MotivoRejeicaoComando, std::vector<std::string>({"01", "2"}));
  EXPECT_EQ(Recusado.ValorPago, Currency(0));

  TVEZuBoleto Outro;
  PreparaSafraCnab240(Outro);
  EXPECT_EQ(MensagemDe([&] {
              Outro.Banco.BancoClass().LeRetorno240({MontaLinha(240, {{1, "237"}}), "", ""});
            }),
            "safra.ret não é um arquivo de retorno do Banco Safra");
}
