// The model-21 records from plain values, their authentication codes and
// the three files checked as the published layout gives them.
#include <gtest/gtest.h>

#include "platform/base/Codificacao.h"
#include "regras/exportacoes/RegistrosModelo21.h"
#include "tests/comum/VerificaArquivosFiscais.h"

namespace teste_modelo21 {

TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

const TSerieModelo21 Serie{"1", "21"};

TItemModelo21 Item() {
  TItemModelo21 I;
  I.CodigoNatureza = "5.303";
  I.CodigoItem = 1;
  I.CodigoProduto = "SRV01";
  I.Descricao = "SERVICO DE TELEFONIA";
  I.CodigoServico = 104;
  I.Unidade = "UN";
  I.Quantidade = D("1");
  I.ValorUnitario = D("100.00");
  I.BaseIcms = D("100.00");
  I.ValorIcms = D("25.00");
  I.TipoTributacao = "T";
  I.AliquotaIcms = D("25");
  return I;
}

TNotaModelo21 Nota() {
  TNotaModelo21 N;
  N.Cnpj = "11.222.333/0001-81";
  N.Nome = "TELEFONIA CLIENTE LTDA";
  N.Uf = "SP";
  N.CodigoGrupo = 1;
  N.CodigoCliente = 42;
  N.Emissao = EncodeDate(2024, 3, 15);
  N.Referencia = EncodeDate(2024, 3, 1);
  N.Numero = 123;
  N.Autenticacao = "1A2B.3C4D.5E6F.7A8B.9C0D.1E2F.3A4B.5C6D";
  N.Total = D("100.00");
  N.Status = "N";
  N.Endereco = "RUA DO TELEFONE";
  N.NumeroEndereco = "s/n";
  N.Cep = "01001-000";
  N.Bairro = "CENTRO";
  N.Cidade = "SÃO PAULO";
  N.Telefone = "(11) 3333-4444";
  N.Itens = {Item()};
  return N;
}

std::string Bytes(const std::vector<std::string>& Linhas) {
  std::string B;
  for (const std::string& L : Linhas) AcrescentaWindows1252(B, L + "\r\n");
  return B;
}

TEST(RegistrosModelo21, RegistrosExatos) {
  const TArquivosModelo21 A = GeraModelo21({Nota()}, Serie);
  ASSERT_EQ(A.Mestre.size(), 1u);
  ASSERT_EQ(A.Itens.size(), 1u);
  EXPECT_EQ(A.Mestre[0],
            "11222333000181ISENTO        TELEFONIA CLIENTE LTDA             SP16000000000000422024031521"
            "1  0000001231A2B3C4D5E6F7A8B9C0D1E2F3A4B5C6D00000001000000000001000000000000250000000000000000"
            "0000000000N2403000000001" +
                std::string(13, ' ') + "e32068281e68ed95a9840869b5e72099");
  EXPECT_EQ(A.Itens[0],
            "11222333000181SP160020240315211  0000001235303001SRV01     SERVICO DE TELEFONIA        "
            "            0104UN    000000000000000000100000000010000000000000000000000000000000010000000000"
            "0250000000000000000000000002500N2403" +
                std::string(5, ' ') + "b4042c6852279ff2ba74bed3c93e4f99");
  const std::string Cadastro = Utf8ParaWindows1252(A.Cadastro[0]);
  ASSERT_EQ(Cadastro.size(), 254u);
  EXPECT_EQ(Cadastro.substr(0, 28), "11222333000181ISENTO        ");
  EXPECT_EQ(Cadastro.substr(108, 5), "0000n");
  EXPECT_EQ(Cadastro.substr(128, 8), "01001000");
  EXPECT_EQ(Cadastro.substr(151, 32), std::string("S\xC3O PAULO") + std::string(21, ' ') + "SP");
  EXPECT_EQ(Cadastro.substr(183, 22), "1133334444000000000042");
  EXPECT_EQ(FalhasModelo21(Bytes(A.Mestre), Bytes(A.Itens), Bytes(A.Cadastro)), std::vector<std::string>{});
}

TEST(RegistrosModelo21, SomasDoMestreVemDosItens) {
  TNotaModelo21 N = Nota();
  N.Total = D("999.99");
  TItemModelo21 Isento = Item(), Outro = Item(), Desconhecido = Item();
  Isento.CodigoItem = 2;
  Isento.TipoTributacao = "I";
  Isento.Quantidade = D("2");
  Isento.ValorUnitario = D("10.005");
  Outro.CodigoItem = 3;
  Outro.TipoTributacao = "O";
  Outro.ValorUnitario = D("7.5");
  Desconhecido.CodigoItem = 4;
  Desconhecido.TipoTributacao = "X";
  N.Itens = {Item(), Isento, Outro, Desconhecido};
  const TArquivosModelo21 A = GeraModelo21({N}, Serie);
  ASSERT_EQ(A.Itens.size(), 4u);
  // base, ICMS, exempt, other of each item
  const char* Valores[4] = {
      "00000010000000000025000000000000000000000000", "00000000000000000000000000000200100000000000",
      "00000000000000000000000000000000000000000750", "00000000000000000000000000000000000000000000"};
  for (int I = 0; I < 4; ++I) EXPECT_EQ(A.Itens[I].substr(164, 44), Valores[I]) << I;
  EXPECT_EQ(A.Itens[1].substr(131, 11), "00000002001");
  EXPECT_EQ(A.Mestre[0].substr(135, 60), "000000099999000000010000000000002500000000002001000000000750");
  EXPECT_EQ(FalhasModelo21(Bytes(A.Mestre), Bytes(A.Itens), Bytes(A.Cadastro)), std::vector<std::string>{});
}

TEST(RegistrosModelo21, NotaSemItensECancelada) {
  TNotaModelo21 Vazia = Nota(), Cancelada = Nota(), Terceira = Nota();
  Vazia.Numero = 124;
  Vazia.Itens.clear();
  Vazia.Cpf = "123.456.789-09";
  Vazia.Cnpj.clear();
  Vazia.InscEstadual = "110.042.490.114";
  Cancelada.Numero = 125;
  Cancelada.Status = "C";
  Cancelada.Itens.push_back(Item());
  Terceira.Numero = 126;
  const TArquivosModelo21 A = GeraModelo21({Nota(), Vazia, Cancelada, Terceira}, Serie);
  ASSERT_EQ(A.Mestre.size(), 4u);
  ASSERT_EQ(A.Itens.size(), 4u);
  EXPECT_EQ(A.Mestre[1].substr(0, 28), "00012345678909110042490114  ");
  const char* Primeiras[] = {"000000001", "000000002", "000000002", "000000004"};
  for (int I = 0; I < 4; ++I) EXPECT_EQ(A.Mestre[I].substr(200, 9), Primeiras[I]);
  EXPECT_EQ(A.Mestre[2][195], 'S');
  EXPECT_EQ(A.Itens[1][212], 'S');
  EXPECT_EQ(A.Itens[2][212], 'S');
  EXPECT_EQ(A.Itens[3][212], 'N');
  EXPECT_EQ(A.Cadastro.size(), 4u);
  EXPECT_EQ(FalhasModelo21(Bytes(A.Mestre), Bytes(A.Itens), Bytes(A.Cadastro)), std::vector<std::string>{});
  // The checker sees a master pointing at the wrong line and a changed character.
  std::vector<std::string> Errado = A.Mestre;
  std::swap(Errado[1], Errado[3]);
  EXPECT_FALSE(FalhasModelo21(Bytes(Errado), Bytes(A.Itens), Bytes(A.Cadastro)).empty());
  std::vector<std::string> Alterado = A.Itens;
  Alterado[0][60] = 'X';
  EXPECT_FALSE(FalhasModelo21(Bytes(A.Mestre), Bytes(Alterado), Bytes(A.Cadastro)).empty());
}

TEST(RegistrosModelo21, CaracteresFora1252ContamUm) {
  TNotaModelo21 N = Nota();
  N.Nome = "CLIENTE \u4E2D LTDA";
  N.Cidade = "SÃO PAULO";
  const TArquivosModelo21 A = GeraModelo21({N}, Serie);
  EXPECT_EQ(A.Mestre[0].substr(28, 15), "CLIENTE ? LTDA ");
  EXPECT_EQ(FalhasModelo21(Bytes(A.Mestre), Bytes(A.Itens), Bytes(A.Cadastro)), std::vector<std::string>{});
}

TEST(RegistrosModelo21, NomesDosArquivosEVazio) {
  EXPECT_EQ(NomeArquivoModelo21("SP", "1", "09/10", 'N', 'M'), "SP11009NM.001");
  EXPECT_EQ(NomeArquivoModelo21("SP", "1", "09/10", 'N', 'I'), "SP11009NI.001");
  EXPECT_EQ(NomeArquivoModelo21("SP", "1", "09/10", 'S', 'D'), "SP11009SD.001");
  const TArquivosModelo21 A = GeraModelo21({}, Serie);
  EXPECT_TRUE(A.Mestre.empty() && A.Itens.empty() && A.Cadastro.empty());
}

}  // namespace teste_modelo21
