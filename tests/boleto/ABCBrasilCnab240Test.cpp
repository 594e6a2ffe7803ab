// ABC Brasil CNAB 240: headers, segments P, Q, R, S and Y-52, trailers with
// the counts by characteristic, the return reader, and a remittance answered
// by the bank.
#include <gtest/gtest.h>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "boleto/banks/ABCBrasil.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

class ABCBrasil240 : public ::testing::Test {
protected:
  void SetUp() override {
    PreparaCedente(Boleto, cobBancoABCBrasil, c240);
    Boleto.Cedente.Convenio = "CONV123";
    Boleto.Cedente.Modalidade = "1";
    Boleto.Cedente.Nome = "Empresa ação";
    Banco = &Boleto.Banco.BancoClass();
    ABC = dynamic_cast<TVEZuBancoABCBrasil*>(Banco);
  }

  TVEZuTitulo& Titulo(const char* Valor = "100") {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira("110");
    T.AtribuiNossoNumero("123");
    T.AtribuiVencimento(EncodeDate(2025, 3, 10));
    T.AtribuiValorDocumento(Currency::DeTexto(Valor));
    T.SeuNumero = "PED-1";
    T.DataDocumento = EncodeDate(2025, 3, 1);
    T.Sacado.Pessoa = pJuridica;
    T.Sacado.NomeSacado = "Pagadora";
    T.Sacado.CNPJCPF = "11.444.777/0001-61";
    T.Sacado.CEP = "01310-100";
    return T;
  }

  TVEZuBoleto Boleto;
  TVEZuBancoClass* Banco = nullptr;
  TVEZuBancoABCBrasil* ABC = nullptr;
};

TVEZuDadosNFe Nota(const std::string& Numero) {
  return {.ChaveNFe = std::string(44, '9'),
          .EmissaoNFe = EncodeDate(2025, 2, 1),
          .NumNFe = Numero,
          .ValorNFe = Currency(10)};
}

}  // namespace

TEST_F(ABCBrasil240, ArquivoComDoisTitulos) {
  std::vector<std::string> Remessa{Banco->MontaCabecalhoRemessa240(7)};
  TVEZuTitulo& A = Titulo("100");
  A.ListaDadosNFe = {Nota("1"), Nota("2")};
  A.Mensagem = {"Linha 1"};
  TVEZuTitulo& B = Titulo("50.25");
  B.CaracTitulo = tcCaucionada;
  Remessa.push_back(Banco->MontaDetalheRemessa240(A));
  Remessa.push_back(Banco->MontaDetalheRemessa240(B));
  Remessa.push_back(Banco->MontaRodapeRemessa240(Remessa));
  const std::vector<std::string> Linhas = LinhasDaRemessa(Remessa);
  ASSERT_EQ(Linhas.size(), 13u);
  ASSERT_TRUE(LargurasCorretas(Linhas, 240));
  ConfereTrechos(Linhas[0], {{1, 8, "24600000"},
                             {18, 32, "211222333000181"},
                             {33, 72, PreencheDireita("CONV123", 20) + PreencheDireita("CONV123", 20)},
                             {73, 102, PreencheDireita("EMPRESA ACAO", 30)},
                             {103, 132, PreencheDireita("BANCO ABC BRASIL", 30)},
                             {143, 171, "10303202514050900000704000000"}});
  ConfereTrechos(Linhas[1], {{1, 17, "24600011R01  030 "}, {184, 207, "000000070303202500000000"}});
  const char* Segmentos = "PQRSYPQRS";
  for (size_t I = 0; I < 9; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Posicoes(Linhas[2 + I], 1, 14),
              "24600013" + ZerosEsquerda(static_cast<int64_t>(I) + 1, 5) + Segmentos[I]);
  }
  ConfereTrechos(Linhas[2], {{16, 17, "01"},
                             {18, 37, PreencheDireita("CONV123", 20)},
                             {38, 62, "5000000010000000123" "2" "1" "1222"},
                             {63, 77, PreencheDireita("PED-1", 15)},
                             {78, 100, "10032025000000000010000"},
                             {106, 118, "002N010320253"},
                             {196, 220, PreencheDireita("00000001232", 25)},
                             {221, 240, "300" "2000" "09" "0000000000 "}});
  ConfereTrechos(Linhas[3], {{18, 33, "2011444777000161"}, {129, 136, "01310100"}, {154, 154, "0"}});
  ConfereTrechos(Linhas[5], {{21, 160, PreencheDireita("Linha 1", 140)}});
  ConfereTrechos(Linhas[6], {{18, 19, "52"},
                             {20, 101, PreencheDireita("1", 15) + "000000000001000" "01022025" +
                                           std::string(44, '9')},
                             {102, 116, PreencheDireita("2", 15)}});
  EXPECT_EQ(Posicoes(Linhas[7], 58, 58), "3");
  ConfereTrechos(Linhas[10], {{21, 160, Brancos(140)}});
  ConfereTrechos(Linhas[11], {{1, 8, "24600015"},
                              {18, 23, "000011"},
                              {24, 46, "000001" "00000000000010000"},
                              {70, 92, "000001" "00000000000005025"},
                              {93, 115, "000000" + Zeros(17)}});
  ConfereTrechos(Linhas[12], {{1, 8, "24699999"}, {18, 35, "000001000013000000"}});
}

TEST_F(ABCBrasil240, CamposDoDetalhe) {
  TVEZuTitulo& T = Titulo();
  T.ListaDadosNFe = {Nota("1"), Nota("2"), Nota("3")};
  T.DataProtesto = T.Vencimento() + 100;
  T.Instrucao1 = " 2 ";
  T.DataBaixa = T.Vencimento() - 5;
  T.EspecieDoc = "NP";
  T.PercentualMulta = Currency::DeTexto("2.5");
  T.DataMulta = EncodeDate(2025, 3, 11);
  Boleto.Cedente.ResponEmissao = tbBancoEmite;
  std::vector<std::string> Linhas = LinhasDaRemessa({Banco->MontaDetalheRemessa240(T)});
  ASSERT_EQ(Linhas.size(), 5u);
  ConfereTrechos(Linhas[0], {{59, 61, "122"}, {107, 108, "02"}, {221, 227, "2102005"}});
  ConfereTrechos(Linhas[2], {{66, 89, "211032025000000000025000"}});
  EXPECT_EQ(Posicoes(Linhas[4], 102, 183), PreencheDireita("2", 15) + "000000000001000" "01022025" +
                                                std::string(44, '9'));
  EXPECT_EQ(Boleto.Cedente.ResponEmissao, tbBancoEmite);
  EXPECT_EQ(T.Instrucao1, " 2 ");

  T.ListaDadosNFe = {Nota("1")};
  T.DataProtesto = 0;
  T.Instrucao1 = "X";
  T.MultaValorFixo = true;
  T.PercentualMulta = Currency(10);  // 10,00 on 100,00
  Linhas = LinhasDaRemessa({Banco->MontaDetalheRemessa240(T)});
  ConfereTrechos(Linhas[0], {{221, 223, "300"}});
  ConfereTrechos(Linhas[2], {{75, 89, "000000000100000"}});
  EXPECT_EQ(Posicoes(Linhas[4], 102, 240), Brancos(15) + Zeros(67) + Brancos(57));
  EXPECT_EQ(T.Instrucao1, "X");
}

TEST_F(ABCBrasil240, Recusas) {
  Banco->MontaCabecalhoRemessa240(1);
  TVEZuTitulo& T = Titulo();
  T.Instrucao2 = "7";
  EXPECT_EQ(MensagemDe([&] { Banco->MontaDetalheRemessa240(T); }),
            "Código de Baixa/Devolução informado incorretamente!");
  T.Instrucao2.clear();
  T.DataProtesto = T.Vencimento() + 3;
  T.Instrucao1 = "5";
  EXPECT_EQ(MensagemDe([&] { Banco->MontaDetalheRemessa240(T); }),
            "Código de protesto informado incorretamente!");
  T.Instrucao1.clear();
  T.CaracTitulo = tcVendor;
  EXPECT_EQ(MensagemDe([&] { Banco->MontaDetalheRemessa240(T); }),
            "Característica de título 4 não aceita pelo Banco ABC Brasil: use simples, "
            "vinculada, caucionada ou descontada.");
  EXPECT_EQ(ABC->QtdRegistrosLote, 0);
  EXPECT_EQ(ABC->QtdTitulosSimples, 0);
  EXPECT_EQ(ABC->ValorTitulosSimples, Currency(0));
  EXPECT_EQ(Boleto.Cedente.ResponEmissao, tbCliEmite);
}

TEST_F(ABCBrasil240, Retorno) {
  Boleto.NomeArqRetorno = "ret.txt";
  EXPECT_EQ(MensagemDe([&] { Banco->LeRetorno240({MontaLinha(240, {{1, "341"}})}); }),
            "ret.txt não é um arquivo de retorno do banco\r\nBanco ABC Brasil");
  Titulo();
  const std::string Cabecalho = MontaLinha(
      240, {{1, "24600000"}, {18, "211222333000181"}, {33, "OUTRO"}, {73, "OUTRO NOME"},
            {144, "04032025"}, {158, "000042"}});
  EXPECT_EQ(MensagemDe([&] {
              Banco->LeRetorno240({MontaLinha(240, {{1, "24600000"}, {18, "211444777000161"}}),
                                   MontaLinha(240, {{1, "24699999"}})});
            }),
            "CNPJ\\CPF do arquivo inválido");
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);

  auto SegmentoT = [](const std::string& Codigo, const std::string& Motivos) {
    return MontaLinha(240, {{1, "24600013"},
                            {14, "T"},
                            {16, Codigo},
                            {47, "0000000123"},
                            {58, "1"},
                            {59, "PED-1"},
                            {74, "10032025"},
                            {82, "000000000015000"},
                            {133, "2"},
                            {134, "011444777000161"},
                            {149, "PAGADORA"},
                            {199, "000000000000250"},
                            {214, Motivos}});
  };
  const std::string SegmentoU = MontaLinha(240, {{1, "24600013"},
                                                 {14, "U"},
                                                 {18, "000000000000100"},
                                                 {78, "000000000015100"},
                                                 {138, "0503202506032025"}});
  Banco->LeRetorno240({Cabecalho, SegmentoU, SegmentoT("03", "0200AA  "), SegmentoU,
                       SegmentoT("37", "ABCDEFGH"), SegmentoT("10", "05"),
                       MontaLinha(240, {{1, "24699999"}})});
  EXPECT_EQ(Boleto.Cedente.Nome, "Empresa ação");
  EXPECT_EQ(Boleto.Cedente.CodigoCedente, "4567890");
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 4));
  EXPECT_EQ(Boleto.NumeroArquivo, 42);
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 3u);
  const TVEZuTitulo& Rejeitada = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Rejeitada.NossoNumero(), "0000000123");
  EXPECT_EQ(Utf8::Apara(Rejeitada.SeuNumero), "PED-1");
  EXPECT_EQ(Rejeitada.Vencimento(), EncodeDate(2025, 3, 10));
  EXPECT_EQ(Rejeitada.ValorDocumento(), Currency::DeTexto("150"));
  EXPECT_EQ(Rejeitada.ValorDespesaCobranca, Currency::DeTexto("2.50"));
  EXPECT_EQ(Rejeitada.Sacado.CNPJCPF, "011444777000161");
  EXPECT_EQ(Rejeitada.ValorMoraJuros, Currency(1));
  EXPECT_EQ(Rejeitada.ValorPago, Currency::DeTexto("151"));
  EXPECT_EQ(Rejeitada.ValorRecebido, Currency::DeTexto("151"));
  EXPECT_EQ(Rejeitada.DataOcorrencia, EncodeDate(2025, 3, 5));
  EXPECT_EQ(Rejeitada.DataCredito, EncodeDate(2025, 3, 6));
  EXPECT_EQ(Rejeitada.MotivoRejeicaoComando, (std::vector<std::string>{"02", "AA"}));
  EXPECT_EQ(Rejeitada.DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"CÓDIGO DO REGISTRO DETALHE INVÁLIDO",
                                      "SERVIÇO DE COBRANÇA INVÁLIDO"}));
  const TVEZuTitulo& Recusada = Boleto.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(Recusada.Ocorrencia.Tipo, toRetornoTituloDDARecusadoCIP);
  EXPECT_EQ(Recusada.MotivoRejeicaoComando, std::vector<std::string>{"ABCDEFGH"});
  EXPECT_EQ(Recusada.DescricaoMotivoRejeicaoComando, std::vector<std::string>{"ABCDEFGH"});
  const TVEZuTitulo& SemCodigo = Boleto.ListadeBoletos.PegaTitulo(2);
  EXPECT_EQ(SemCodigo.Ocorrencia.Tipo, toRetornoBaixadoInstAgencia);
  EXPECT_EQ(SemCodigo.MotivoRejeicaoComando, std::vector<std::string>{"05"});
  EXPECT_EQ(SemCodigo.DescricaoMotivoRejeicaoComando, std::vector<std::string>{""});

  Boleto.LeCedenteRetorno = true;
  Banco->LeRetorno240({Cabecalho, MontaLinha(240, {{1, "24699999"}})});
  EXPECT_EQ(Boleto.Cedente.Nome, PreencheDireita("OUTRO NOME", 30));
  EXPECT_EQ(Utf8::Apara(Boleto.Cedente.CodigoCedente), "OUTRO");
}

TEST_F(ABCBrasil240, IdaEVolta) {
  PastaTemporaria Pasta;
  const char* Valores[] = {"10.50", "20", "30"};
  const TVEZuCaracTitulo Caracteristicas[] = {tcSimples, tcDescontada, tcSimples};
  for (size_t I = 0; I < 3; ++I) {
    TVEZuTitulo& T = Titulo(Valores[I]);
    T.AtribuiNossoNumero(std::to_string(100 + I));
    T.SeuNumero = "S" + std::to_string(I + 1);
    T.CaracTitulo = Caracteristicas[I];
    if (I == 0) T.ListaDadosNFe = {Nota("1")};
  }
  std::vector<std::string> Remessa{Banco->MontaCabecalhoRemessa240(1)};
  for (size_t I = 0; I < 3; ++I)
    Remessa.push_back(Banco->MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Remessa.push_back(Banco->MontaRodapeRemessa240(Remessa));
  const std::string Arquivo = Pasta.Arquivo("remessa.rem");
  GravaArquivoRemessa(Arquivo, Remessa);
  const std::vector<std::string> Linhas = LeArquivoRetorno(Arquivo);
  ASSERT_EQ(Linhas.size(), 17u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  ConfereTrechos(Linhas[15], {{18, 46, "000015" "000002" "00000000000004050"},
                              {93, 115, "000001" "00000000000002000"}});

  const size_t Ps[] = {2, 7, 11};
  const char* Codigos[] = {"02", "06", "03"};
  const char* Motivos[] = {"", "", "0810"};
  std::vector<std::string> Retorno{MontaLinha(240, {{1, "24600000"}, {18, "211222333000181"}})};
  for (size_t I = 0; I < 3; ++I) {
    const std::string& P = Linhas[Ps[I]];
    Retorno.push_back(MontaLinha(240, {{1, "24600013"},
                                       {14, "T"},
                                       {16, Codigos[I]},
                                       {47, Posicoes(P, 47, 56)},
                                       {58, Posicoes(P, 58, 58)},
                                       {59, Posicoes(P, 63, 77)},
                                       {74, Posicoes(P, 78, 100)},
                                       {214, Motivos[I]}}));
    Retorno.push_back(MontaLinha(240, {{1, "24600013"},
                                       {14, "U"},
                                       {78, I == 1 ? Posicoes(P, 86, 100) : Zeros(15)},
                                       {138, "21032025"}}));
  }
  Retorno.push_back(MontaLinha(240, {{1, "24699999"}}));
  const std::string ArquivoRetorno = Pasta.Arquivo("retorno.ret");
  GravaArquivoRemessa(ArquivoRetorno, Retorno);

  TVEZuBoleto Leitura;
  PreparaCedente(Leitura, cobBancoABCBrasil, c240);
  TVEZuBancoClass* Leitor = &Leitura.Banco.BancoClass();
  Leitor->LeRetorno240(LeArquivoRetorno(ArquivoRetorno));
  ASSERT_EQ(Leitura.ListadeBoletos.Quantidade(), 3u);
  const TVEZuTipoOcorrencia Tipos[] = {toRetornoRegistroConfirmado, toRetornoLiquidado,
                                       toRetornoRegistroRecusado};
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& T = Leitura.ListadeBoletos.PegaTitulo(I);
    const TVEZuTitulo& Original = Boleto.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(T.NossoNumero(), Original.NossoNumero());
    EXPECT_EQ(Utf8::Apara(T.SeuNumero), Original.SeuNumero);
    EXPECT_EQ(Utf8::Apara(T.NumeroDocumento), Original.SeuNumero);
    EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 10));
    EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto(Valores[I]));
    EXPECT_EQ(T.ValorRecebido, I == 1 ? Currency(20) : Currency(0));
    EXPECT_EQ(T.DataOcorrencia, EncodeDate(2025, 3, 21));
    EXPECT_EQ(T.Ocorrencia.Tipo, Tipos[I]);
  }
  EXPECT_EQ(Leitura.ListadeBoletos.PegaTitulo(1).Carteira(), "004");
  EXPECT_EQ(Leitura.ListadeBoletos.PegaTitulo(2).DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO", "CARTEIRA INVÁLIDA"}));
}
