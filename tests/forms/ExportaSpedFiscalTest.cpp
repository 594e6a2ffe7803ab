// The SPED Fiscal export on its screen over a real database, typed and
// clicked as a user does: the file name built from the company's CNPJ and
// the month, the folder kept in the settings, a month of an industrial
// company and a month without movement written byte for byte as the
// fixtures hold them, every file passing the structural check; no profile,
// no file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibStatusBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DirectoryDialog.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/printing/FViewTexto.h"
#include "platform/ui/RichEdit.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Codificacao.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/fiscal/sped/ConfereTextoSPED.h"
#include "tests/fiscal/sped/contribuicoes/LeiauteContribuicoes.h"
#include "tests/fiscal/sped/icmsipi/LeiauteICMSIPI.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

std::string LeSped(const fs::path& Arquivo) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
}

// An industrial company of São Paulo with its SPED settings.
const std::vector<std::string> EmpresaSpedTela{
    "update EMPRESAS set NOME = 'INDUSTRIA MODELO LTDA', NOMEREDUZ = 'MODELO', CNPJ = '11.222.333/0001-81',"
    " INSCRESTAD = '110.042.490.114', CODIGOMUNICIPIO = 3550308, FK_ESTADOS = 35, TIPOEMPRESA = 'I',"
    " CEP = '01001-000', ENDERECO = 'PRACA DA SE', NUMERO = '100', BAIRRO = 'SE', TELEFONE = '(11) 3333-4444'"
    " where PK = 1",
    "update or insert into TIPOCONTRIBUINTEIPI (PK, CODIGO) values (901, '1') matching (PK)",
    "insert into CONFIGURACAOSPED (PK, FK_EMPRESAS, PERFILSPEDFISCAL, FK_TIPOCONTRIBUINTEIPI, NOMECONTADOR, CPFCONTADOR,"
    " CRCCONTADOR, CEPCONTADOR, ENDERECOCONTADOR, NUMEROCONTADOR, BAIRROCONTADOR, TELEFONECONTADOR, EMAILCONTADOR,"
    " CODIGOMUNICIPIOCONTADOR) values (901, 1, 'A', 901, 'MARTA CONTABILISTA', '529.982.247-25', 'SP-123456',"
    " '01002-000', 'RUA DIREITA', '10', 'CENTRO', '(11) 3222-1000', 'marta@exemplo.com.br', 3550308)",
};

// The month's documents: two customers and a foreign supplier, three
// products (the screw bought in boxes of 12), an NF-e exit and a cancelled
// one, a received paper invoice with two parcels.
const std::vector<std::string> MesSpedTela{
    "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (901, 1, 'UN', 'UNIDADE')",
    "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (902, 1, 'CX', 'CAIXA')",
    "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (903, 1, 'KG', 'QUILO')",
    "insert into CONVERSAOUNIDADEMEDIDA (PK, FK_UNIDADEACRESCIDA, FK_UNIDADEREDUZIDA, FATOR) values (901, 902, 901, 12)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, INSCRICAOESTADUAL, CLIENTE, FORNECEDOR, FK_EMPRESAS, FK_PAISES)"
    " values (901, 71, 'CLIENTE UM LTDA', '11.444.777/0001-61', '110.042.490.114', 'S', 'N', 1, 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CPF, CLIENTE, FORNECEDOR, FK_EMPRESAS, FK_PAISES)"
    " values (902, 72, 'JOSE DA SILVA', '529.982.247-25', 'S', 'N', 1, 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_EMPRESAS, FK_PAISES)"
    " values (903, 73, 'ACME CORPORATION', 'N', 'S', 1, (select PK from PAISES where CODIGOBACEN = 2496))",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CODIGOMUNICIPIO, ENDERECO,"
    " NUMERO, BAIRRO, CEP) values (901, 901, 2, 35, 3550308, 'RUA AUGUSTA', '500', 'CONSOLACAO', '01304-000')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CODIGOMUNICIPIO, ENDERECO,"
    " NUMERO, BAIRRO, CEP) values (902, 902, 2, 35, 3509502, 'RUA BARAO', '20', 'CENTRO', '13010-000')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO)"
    " values (903, 903, 2, 'MAIN STREET', '1')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, FK_TIPOPRODUTO, ALIQUOTAICMS)"
    " values (901, 1, 'P1', 'PARAFUSO', 901, 5, 18)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, FK_TIPOPRODUTO, ALIQUOTAICMS)"
    " values (902, 1, 'P2', 'PORCA', 901, 1, 18)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, FK_TIPOPRODUTO, ALIQUOTAICMS)"
    " values (903, 1, 'P3', 'ARRUELA', 903, 100, 12)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (901, 901, 'P1', 'PARAFUSO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (902, 902, 'P2', 'PORCA')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (903, 903, 'P3', 'ARRUELA')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL)"
    " values (901, 1, 26, 901, '1')",
    "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, APURACAOIMPOSTOS, DEVOLUCAO)"
    " values (901, 1, '5.101', 'S', 'N')",
    "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, APURACAOIMPOSTOS, DEVOLUCAO)"
    " values (902, 1, '3.101', 'S', 'N')",
    "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO) values (901, 1, 1, 'VENDA')",
    "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO) values (902, 1, 2, 'IMPORTACAO')",
    // The NF-e exit of 200,00 with ICMS 36,00, paid on the day, and a cancelled one.
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, CHAVENFE,"
    " DATAEMISSAO, DATASAIDA, ENTRADASAIDA, FK_FINALIDADEEMISSAONF, STATUSNOTA, TOTALNOTASAIDA, BASEICMS, TOTALICMS,"
    " FK_TIPOFRETE) values (901, 1, 901, 901, 901, 15, '35240311222333000181550010000000151000000150',"
    " '2024-03-05', '2024-03-05', 'S', 1, 'A', 200, 200, 36, 9)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEICMS, ALIQUOTAICMS, VALORICMS, FK_UNIDADEMEDIDA,"
    " FK_SITUACAOTRIBUTARIAICMS) values (901, 901, 901, 901, 'P1', 1, 100, 2, 200, 200, 18, 36, 901,"
    " (select min(PK) from SITUACAOTRIBUTARIAICMS where CODIGO = 0))",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_NOTAFISCALSAIDA, PAGARRECEBER, QUANTIDADEPARCELAS)"
    " values (901, 1, 901, 'R', 1)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORTOTAL, DATAVENCIMENTO)"
    " values (901, 901, 1, 200, '2024-03-05')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, CHAVENFE, DATAEMISSAO,"
    " ENTRADASAIDA, STATUSNOTA) values (902, 1, 902, 901, 16, '35240311222333000181550010000000161000000166',"
    " '2024-03-06', 'S', 'C')",
    // The imported paper invoice of 240,00: 2 boxes of screws and 10 kg of washers, two parcels.
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, MODELONOTAFISCAL, SERIENOTA,"
    " CODIGONOTA, DATAEMISSAO, DATALANCAMENTO, FK_FINALIDADEEMISSAONF, VALORTOTAL, BASEICMS, TOTALICMS, FK_TIPOFRETE)"
    " values (901, 1, 903, 902, '01', '1', 500, '2024-03-10', '2024-03-12', 1, 240, 240, 43.2, 1)",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_GRADEPRODUTO, CODIGOPRODUTO, CODITEM,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEICMS, ALIQUOTAICMS, VALORICMS,"
    " FK_UNIDADEMEDIDA, FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS)"
    " values (901, 901, 902, 901, 'P1', 1, 'PARAFUSO', 2, 60, 120, 120, 18, 21.6, 902,"
    " (select min(PK) from SITUACAOTRIBUTARIAICMS where CODIGO = 0), 50, 50)",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_GRADEPRODUTO, CODIGOPRODUTO, CODITEM,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEICMS, ALIQUOTAICMS, VALORICMS,"
    " FK_UNIDADEMEDIDA, FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS)"
    " values (902, 901, 902, 903, 'P3', 2, 'ARRUELA', 10, 12, 120, 120, 18, 21.6, 903,"
    " (select min(PK) from SITUACAOTRIBUTARIAICMS where CODIGO = 0), 50, 50)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_NOTAFISCALENTRADA, PAGARRECEBER, QUANTIDADEPARCELAS)"
    " values (902, 1, 901, 'P', 2)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORTOTAL, DATAVENCIMENTO)"
    " values (902, 902, 1, 120, '2024-04-10')",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORTOTAL, DATAVENCIMENTO)"
    " values (903, 902, 2, 120, '2024-05-10')",
};

class ExportaSpedFiscalTela : public ::testing::Test {
protected:
  explicit ExportaSpedFiscalTela(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {
    Pasta = fs::path(PastaDoPrograma()) / "sped" / "saida";
    fs::remove_all(Pasta.parent_path());
    Sessao.Executa(EmpresaSpedTela);
  }
  void TearDown() override { fs::remove_all(Pasta.parent_path()); }

  std::unique_ptr<TTelaGenerica> Abre() {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TExportaSpedFiscal").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  // The month and the folder typed, then Confirma with the wait window let run.
  void Gera(TTelaGenerica& Tela, const std::string& Mes) {
    DigitaESai(Tela, "EDMes", Mes, "ECDiretorio");
    DigitaESai(Tela, "ECDiretorio", Pasta.string(), "ECArquivo");
    Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Procura<TTimer>(F, "Timer")->Dispara(); });
    Driver::Clica(*Driver::Procura<TControl>(Tela, "BtnConfirma"));
  }
  static std::string Fixture(const char* Nome) { return LeSped(fs::path(KV_PASTA_FIXTURES) / "sped" / Nome); }
  static std::vector<std::string> Confere(const std::string& Texto, TDateTime Inicio, TDateTime Fim) {
    return ConfereTextoSPED(Windows1252ParaUtf8(Texto), LeiauteICMSIPI(), {18, "A", Inicio, Fim});
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

}  // namespace

// The name follows the month typed; the folder is created and kept in the
// settings; a month without movement is written as the fixture holds it.
TEST_F(ExportaSpedFiscalTela, MesSemMovimento) {
  auto Tela = Abre();
  EXPECT_EQ(Tela->DataSet().FieldByName("Arquivo").AsString(), "SPED_Fiscal.txt");
  EXPECT_EQ(Tela->DataSet().FieldByName("FinalidadeArquivo").AsString(), "0");
  Gera(*Tela, "042024");
  const std::string Nome = "SPED_Fiscal_11222333000181_2024-04.txt";
  EXPECT_EQ(Tela->DataSet().FieldByName("Arquivo").AsString(), Nome);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  EXPECT_EQ(LeIni("Diretorios", "SPEDFiscal", ""), Pasta.string());
  const std::string Texto = LeSped(Pasta / Nome);
  EXPECT_EQ(Texto, Fixture("sem-movimento-2024-04.txt"));
  EXPECT_EQ(Confere(Texto, EncodeDate(2024, 4, 1), EncodeDate(2024, 4, 30)), SemFalhas);
}

// A month of the industrial company with one fiscal-printer file.
TEST_F(ExportaSpedFiscalTela, MesDaIndustria) {
  Sessao.Executa(MesSpedTela);
  const fs::path Ecf = Pasta.parent_path() / "caixa.SPD";
  fs::create_directories(Ecf.parent_path());
  fs::copy_file(fs::path(KV_PASTA_FIXTURES) / "sped" / "caixa.SPD", Ecf);
  auto Tela = Abre();
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnInclueArquivosSPED"));
  DigitaESai(*Tela, "DBECArquivoSPED", Ecf.string(), "EDMes");
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnGravaArquivosSPED"));
  Gera(*Tela, "032024");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  // The status bar's gauge went over the file's six lines and is hidden again.
  auto& Barra = *Driver::Procura<TKvStatusBar>(*Tela, "StbExportaSped");
  EXPECT_EQ(Barra.Progresso->Progress(), 6);
  EXPECT_FALSE(Barra.Progresso->Visible());
  const std::string Texto = LeSped(Pasta / "SPED_Fiscal_11222333000181_2024-03.txt");
  EXPECT_EQ(Texto, Fixture("industria-2024-03.txt"));
  EXPECT_EQ(Confere(Texto, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)), SemFalhas);
}

// A customer whose CNPJ's check digits fail: the file is written and, after
// the success message, the component's findings show in the text viewer.
TEST_F(ExportaSpedFiscalTela, AvisosNoVisualizador) {
  Sessao.Executa(MesSpedTela);
  Sessao.Executa({"update ENTIDADES set CNPJ = '11.444.777/0001-62' where PK = 901"});
  std::string Visto;
  auto Tela = Abre();
  DigitaESai(*Tela, "EDMes", "032024", "ECDiretorio");
  DigitaESai(*Tela, "ECDiretorio", Pasta.string(), "ECArquivo");
  Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Procura<TTimer>(F, "Timer")->Dispara(); });
  Janelas.QuandoAbrir([&Visto](TCustomForm& F) {
    if (auto* Visualizador = dynamic_cast<TFViewTexto*>(&F)) Visto = Visualizador->REArquivo->Text();
    F.Close();
  });
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnConfirma"));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  EXPECT_NE(Visto.find("11444777000162"), std::string::npos) << Visto;
  EXPECT_TRUE(fs::exists(Pasta / "SPED_Fiscal_11222333000181_2024-03.txt"));
}

// A folder that cannot be made (under a file): the message, nothing run.
TEST_F(ExportaSpedFiscalTela, PastaQueNaoSeCria) {
  fs::create_directories(Pasta.parent_path());
  std::ofstream(Pasta.parent_path() / "arquivo") << "x";
  Pasta = Pasta.parent_path() / "arquivo" / "sped";
  auto Tela = Abre();
  DigitaESai(*Tela, "EDMes", "032024", "ECDiretorio");
  DigitaESai(*Tela, "ECDiretorio", Pasta.string(), "ECArquivo");
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnConfirma"));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Falha na criação do Diretório para gravação do arquivo do SPED."});
  Pasta = Pasta.parent_path().parent_path() / "saida";
}

// No profile: the error and no file, no success message.
TEST_F(ExportaSpedFiscalTela, SemPerfil) {
  Sessao.Executa({"update CONFIGURACAOSPED set PERFILSPEDFISCAL = null where FK_EMPRESAS = 1"});
  auto Tela = Abre();
  Gera(*Tela, "032024");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Perfil do arquivo não definido."});
  EXPECT_FALSE(fs::exists(Pasta / "SPED_Fiscal_11222333000181_2024-03.txt"));
}

// The list refuses a file already in it; Esc while a row is typed asks about
// it (answered "Não": the row dropped, the form still open), then closes.
TEST_F(ExportaSpedFiscalTela, ListaDeArquivosECF) {
  auto Tela = Abre();
  TClientDataSet& Lista = *Tela->DataSetPorNome("cdsArquivosECF");
  for (int Vez = 0; Vez < 2; ++Vez) {
    Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnInclueArquivosSPED"));
    DigitaESai(*Tela, "DBECArquivoSPED", "/tmp/caixa1.SPD", "EDMes");
    Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnGravaArquivosSPED"));
  }
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Código repetido !!!"});
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnCancelaArquivosSPED"));
  EXPECT_EQ(Lista.RecordCount(), 1);
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnInclueArquivosSPED"));
  DigitaESai(*Tela, "DBECArquivoSPED", "/tmp/caixa2.SPD", "EDMes");
  Roteiro.Responde("&Não");
  auto& BarraEcf = *Driver::Procura<TKvToolBarDetalhe>(*Tela, "TBarDArquivosSPED");
  EXPECT_TRUE(BarraEcf.EditandoItem());
  EXPECT_EQ(Lista.FieldByName("Arquivo").AsString(), "/tmp/caixa2.SPD");
  Driver::Ativa(*Tela);
  Tela->FocusControl(dynamic_cast<TWinControl*>(Tela->FindComponent("DBECArquivoSPED")));
  Driver::Pressiona(Teclas::VK_ESCAPE);
  ASSERT_EQ(Roteiro.Textos().size(), 2u);
  EXPECT_EQ(Roteiro.Textos()[1], "As informações de Arquivos SPED gerados por ECF não foram salvas. Deseja salvá-las ?");
  EXPECT_EQ(Lista.RecordCount(), 1);
  EXPECT_TRUE(Tela->Visible());
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(Tela->Visible());
}

// The chooser (with its filter) of a new row of the list types its file in.
TEST_F(ExportaSpedFiscalTela, EscolheArquivoECF) {
  auto Tela = Abre();
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnInclueArquivosSPED"));
  Janelas.RespondeArquivo("/tmp/loja.SPD");
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnArquivoECF"));
  ASSERT_FALSE(Janelas.Mostrados().empty());
  EXPECT_EQ(Janelas.Mostrados().back().Textos,
            std::vector<std::string>{"Arquivo SPED - ECF|*.SPD|Todos os Arquivos|*.*"});
  TClientDataSet& Lista = *Tela->DataSetPorNome("cdsArquivosECF");
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnGravaArquivosSPED"));
  // The toolbar goes on to a new row; the saved one is the first.
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnCancelaArquivosSPED"));
  ASSERT_EQ(Lista.RecordCount(), 1);
  Lista.First();
  EXPECT_EQ(Lista.FieldByName("Arquivo").AsString(), "/tmp/loja.SPD");
}

// The month of the industry over the real server on 127.0.0.1 (TLS).
class ExportaSpedFiscalPeloServidor : public ExportaSpedFiscalTela {
protected:
  ExportaSpedFiscalPeloServidor() : ExportaSpedFiscalTela(TTransporte::Tcp) {}
};

TEST_F(ExportaSpedFiscalPeloServidor, MesDaIndustria) {
  ASSERT_TRUE(Sessao.PorTcp());
  Sessao.Executa(MesSpedTela);
  auto Tela = Abre();
  Gera(*Tela, "032024");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  const std::string Texto = LeSped(Pasta / "SPED_Fiscal_11222333000181_2024-03.txt");
  EXPECT_EQ(Confere(Texto, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)), SemFalhas);
  EXPECT_NE(Texto.find("|C100|1|0|71|55|00|1|15|"), std::string::npos);
  // Each invoice with items: its C190 operation values sum its C170 item values.
  std::vector<std::pair<long, long>> Somas;  // cents of C170 and of C190, per C100
  for (size_t I = 0; I < Texto.size();) {
    const size_t F = Texto.find("\r\n", I);
    const std::string L = Texto.substr(I, F - I);
    I = F + 2;
    std::vector<std::string> Campos;
    for (size_t A = 1, B; (B = L.find('|', A)) != std::string::npos; A = B + 1) Campos.push_back(L.substr(A, B - A));
    const auto Centavos = [](std::string V) {
      V.erase(V.find(','), 1);
      return std::stol(V);
    };
    if (Campos[0] == "C100") Somas.emplace_back(0, 0);
    if (Campos[0] == "C170") Somas.back().first += Centavos(Campos[6]);
    if (Campos[0] == "C190" && Texto.find("|C170|") != std::string::npos) Somas.back().second += Centavos(Campos[4]);
  }
  int ComItens = 0;
  for (const auto& [Itens, Resumo] : Somas)
    if (Itens != 0) {
      ++ComItens;
      EXPECT_EQ(Itens, Resumo);
    }
  EXPECT_EQ(ComItens, 1);
}

// The folder chooser starts on the folder typed; a folder chosen replaces
// it, a cancelled choice keeps it.
TEST_F(ExportaSpedFiscalTela, EscolhePasta) {
  fs::create_directories(Pasta / "outra");
  auto Tela = Abre();
  DigitaESai(*Tela, "ECDiretorio", Pasta.string(), "ECArquivo");
  std::string Inicial;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& D = dynamic_cast<TDirectoryDialog&>(F);
    Inicial = D.Diretorio();
    D.EDiretorio->SetText((Pasta / "outra").string());
    Driver::Clica(*D.BtnSelecionar);
  });
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnPastas"));
  EXPECT_EQ(fs::path(Inicial), Pasta);
  EXPECT_EQ(Tela->DataSet().FieldByName("Diretorio").AsString(), (Pasta / "outra").string());
  Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Clica(*dynamic_cast<TDirectoryDialog&>(F).BtnCancelar); });
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnPastas"));
  EXPECT_EQ(Tela->DataSet().FieldByName("Diretorio").AsString(), (Pasta / "outra").string());
}

namespace {

// Stock of the month for the file of the stock balances: the screw P1 in
// the own stock A (type 1) and the nut P2 of the depositor in stock C (type
// 3, CNPJ 11.222.333/0001-81); the washer P3, of type 99, in A. The
// inventory is monthly.
const std::vector<std::string> EstoqueSpedTela{
    "insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, PERIODOAPURACAOINVENTARIO) values (901, 1, 'M')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, CLIENTE, FORNECEDOR, FK_EMPRESAS, FK_PAISES)"
    " values (904, 74, 'DEPOSITANTE LTDA', '11.222.333/0001-81', 'N', 'S', 1, 1)",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CODIGOMUNICIPIO, ENDERECO,"
    " NUMERO, BAIRRO, CEP) values (904, 904, 2, 35, 3550308, 'RUA DO DEPOSITO', '9', 'BRAS', '03001-000')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO, CONTACONTABIL)"
    " values (901, 1, 1, 91, 'A', '1.1.3')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO, CONTACONTABIL)"
    " values (902, 1, 3, 92, 'C', '9.9.1')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO)"
    " values (901, 1, 'E', 901, 'N')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO)"
    " values (902, 1, 'E', 902, 'N')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, INVENTARIO) values (901, 1, 901, 901, '2015-12-10', 100, 250, 'N')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, INVENTARIO, FK_ENTIDADES) values (902, 1, 902, 902, '2015-12-11', 8, 24, 'N', 904)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, INVENTARIO) values (903, 1, 901, 903, '2015-12-12', 5, 5, 'N')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, INVENTARIO) values (904, 1, 901, 901, '2024-03-08', 20, 60, 'N')",
};

std::vector<std::string> LinhasTela(const std::string& Texto, std::initializer_list<const char*> Registros) {
  std::vector<std::string> R;
  for (size_t I = 0; I < Texto.size();) {
    const size_t F = Texto.find("\r\n", I);
    const std::string L = Texto.substr(I, F - I);
    for (const char* Registro : Registros)
      if (L.rfind(std::string("|") + Registro + "|", 0) == 0) R.push_back(L);
    if (F == std::string::npos) break;
    I = F + 2;
  }
  return R;
}

class ExportaSpedBlocoKTela : public ExportaSpedFiscalTela {
protected:
  explicit ExportaSpedBlocoKTela(TTransporte Transporte = TTransporte::Padrao) : ExportaSpedFiscalTela(Transporte) {}
  std::unique_ptr<TTelaGenerica> AbreBlocoK() {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TExportaSpedBlocoK").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
};

}  // namespace

// An inventory month with "Gerar Bloco H" checked, byte for byte as the
// fixture holds it: block 0 without accountant and natures, the depositor
// known by its CNPJ in 0150, H010 and K200, the washer of type 99 only in
// the inventory, every other block without data.
TEST_F(ExportaSpedBlocoKTela, MesComInventario) {
  Sessao.Executa(MesSpedTela);
  Sessao.Executa(EstoqueSpedTela);
  auto Tela = AbreBlocoK();
  EXPECT_EQ(Tela->DataSet().FieldByName("GerarBlocoH").AsString(), "N");
  EXPECT_EQ(Tela->DataSet().FieldByName("Arquivo").AsString(), "SPED_Fiscal.txt");
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "CBGerarBlocoH"));
  Gera(*Tela, "032024");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  ASSERT_FALSE(Janelas.Mostrados().empty());
  const std::vector<std::string>& Aguarde = Janelas.Mostrados()[0].Textos;
  EXPECT_NE(std::find(Aguarde.begin(), Aguarde.end(), "Gerando Arquivo do SPED"), Aguarde.end());
  EXPECT_EQ(LeIni("Diretorios", "SPEDFiscal", ""), Pasta.string());
  const std::string Texto = LeSped(Pasta / "SPED_Fiscal_11222333000181_2024-03.txt");
  EXPECT_EQ(Texto, Fixture("bloco-k-2024-03.txt"));
  EXPECT_EQ(Confere(Texto, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)), SemFalhas);
}

// "Gerar Bloco H" unchecked: no inventory even in an inventory month.
TEST_F(ExportaSpedBlocoKTela, SemBlocoH) {
  Sessao.Executa(MesSpedTela);
  Sessao.Executa(EstoqueSpedTela);
  auto Tela = AbreBlocoK();
  Gera(*Tela, "032024");
  const std::string Texto = LeSped(Pasta / "SPED_Fiscal_11222333000181_2024-03.txt");
  EXPECT_EQ(LinhasTela(Texto, {"H001", "H005", "H010"}), std::vector<std::string>{"|H001|1|"});
  EXPECT_EQ(LinhasTela(Texto, {"K200"}).size(), 2u);
}

// December 2015: block K written all the same.
TEST_F(ExportaSpedBlocoKTela, Ano2015) {
  Sessao.Executa(MesSpedTela);
  Sessao.Executa(EstoqueSpedTela);
  auto Tela = AbreBlocoK();
  Gera(*Tela, "122015");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  const std::string Texto = LeSped(Pasta / "SPED_Fiscal_11222333000181_2015-12.txt");
  EXPECT_EQ(LinhasTela(Texto, {"K001", "K100", "K200", "K990"}),
            (std::vector<std::string>{"|K001|0|", "|K100|01122015|31122015|", "|K200|31122015|P1|100,000|0||",
                                      "|K200|31122015|P2|8,000|2|11222333000181|", "|K990|5|"}));
  EXPECT_EQ(LinhasTela(Texto, {"0000"}).front().rfind("|0000|009|0|01122015|31122015|", 0), 0u);
  EXPECT_EQ(Confere(Texto, EncodeDate(2015, 12, 1), EncodeDate(2015, 12, 31)), SemFalhas);
}

// The inventory month's file over the real server on 127.0.0.1 (TLS), as the
// fixture holds it.
class ExportaSpedBlocoKPeloServidor : public ExportaSpedBlocoKTela {
protected:
  ExportaSpedBlocoKPeloServidor() : ExportaSpedBlocoKTela(TTransporte::Tcp) {}
};

TEST_F(ExportaSpedBlocoKPeloServidor, MesComInventario) {
  ASSERT_TRUE(Sessao.PorTcp());
  Sessao.Executa(MesSpedTela);
  Sessao.Executa(EstoqueSpedTela);
  auto Tela = AbreBlocoK();
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "CBGerarBlocoH"));
  Gera(*Tela, "032024");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  EXPECT_EQ(LeSped(Pasta / "SPED_Fiscal_11222333000181_2024-03.txt"), Fixture("bloco-k-2024-03.txt"));
}

namespace {

// A month with a service invoice of 1.000,00 to the customer 71 (PIS 16,50
// and COFINS 76,00 on its one item), without instalments, and a cancelled
// one; a second NF-e exit (10 nuts to José for 30,00, PIS 1,65% and COFINS
// 7,6%) and a return of 2 screws from José by NF-e (4,00, PIS credit 0,07);
// a counter receipt of 50,00 of screws at PIS 0,65% and COFINS 3%, ICMS
// situation key 9.
const std::vector<std::string> ServicoSpedTela{
    "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, APURACAOIMPOSTOS, DEVOLUCAO)"
    " values (903, 1, '1.202', 'S', 'S')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, ENTRADASAIDA,"
    " STATUSNOTA, TOTALNOTASAIDA) values (904, 1, 902, 901, 17, '2024-03-12', 'S', 'A', 30)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS,"
    " BASEPIS, ALIQUOTAPIS, VALORPIS, BASECOFINS, ALIQUOTACOFINS, VALORCOFINS)"
    " values (904, 904, 901, 902, 'P2', 1, 10, 3, 30, 1, 1, 30, 1.65, 0.5, 30, 7.6, 2.28)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, ENTRADASAIDA,"
    " STATUSNOTA, TOTALNOTASAIDA) values (905, 1, 902, 901, 18, '2024-03-14', 'E', 'A', 4)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS,"
    " BASEPIS, ALIQUOTAPIS, VALORPIS, BASECOFINS, ALIQUOTACOFINS, VALORCOFINS)"
    " values (905, 905, 903, 901, 'P1', 1, 2, 2, 4, 1, 1, 4, 1.65, 0.07, 4, 7.6, 0.3)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, SERIENOTAFISCAL) values (902, 1, 902, 'S')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, ENTRADASAIDA,"
    " STATUSNOTA, NOTASERVICO, TOTALNOTASAIDA, VALORPISSERVICO, VALORCOFINSSERVICO, CODIGOVERIFICACAONFS)"
    " values (903, 1, 901, 902, 40, '2024-03-07', 'S', 'A', 'S', 1000, 16.5, 76, 'AB12CD34')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODIGOPRODUTO, DESCRICAOPRODUTO, CODITEM,"
    " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEPIS, ALIQUOTAPIS, VALORPIS, BASECOFINS, ALIQUOTACOFINS,"
    " VALORCOFINS) values (903, 903, 'S1', 'MANUTENCAO', 1, 1, 1000, 1000, 1000, 1.65, 16.5, 1000, 7.6, 76)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, ENTRADASAIDA,"
    " STATUSNOTA, NOTASERVICO, TOTALNOTASAIDA) values (906, 1, 902, 902, 41, '2024-03-20', 'S', 'C', 'S', 500)",
    "update PRODUTOS set FK_SITUACAOTRIBUTARIAPIS = 1, FK_SITUACAOTRIBUTARIACOFINS = 1, ALIQUOTAPIS = 0.65,"
    " ALIQUOTACOFINS = 3 where PK = 901",
    "insert into CUPOMFISCAL (PK, FK_EMPRESAS, DATAEMISSAO) values (901, 1, '2024-03-21')",
    "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, FK_SITUACAOTRIBUTARIAICMS, VALORTOTAL)"
    " values (901, 901, 901, 9, 50)",
};

class ExportaSpedContribuicoesTela : public ExportaSpedFiscalTela {
protected:
  explicit ExportaSpedContribuicoesTela(TTransporte Transporte = TTransporte::Padrao)
      : ExportaSpedFiscalTela(Transporte) {}
  std::unique_ptr<TTelaGenerica> AbreContribuicoes() {
    fs::create_directories(Pasta);
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TExportaSpedContribuicoes").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  std::vector<std::string> ConfereContribuicoes(const std::string& Texto, TDateTime Inicio, TDateTime Fim) {
    return ConfereTextoSPED(Windows1252ParaUtf8(Texto), LeiauteContribuicoes(), {3, "", Inicio, Fim});
  }
};

}  // namespace

// The file of the month: block A from the service invoice, the NF-e blocks
// of the month's exits, the wait window's text and the success message.
TEST_F(ExportaSpedContribuicoesTela, MesComNotaDeServico) {
  Sessao.Executa(MesSpedTela);
  Sessao.Executa(ServicoSpedTela);
  auto Tela = AbreContribuicoes();
  EXPECT_EQ(Tela->DataSet().FieldByName("Arquivo").AsString(), "SPED_ECF.txt");
  EXPECT_FALSE(Tela->DataSet().FieldByName("Diretorio").AsString().empty());
  Gera(*Tela, "032024");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  ASSERT_FALSE(Janelas.Mostrados().empty());
  const std::vector<std::string>& Aguarde = Janelas.Mostrados()[0].Textos;
  EXPECT_NE(std::find(Aguarde.begin(), Aguarde.end(), "Gerando Arquivo do SPED de Pis/Cofins."), Aguarde.end());
  const std::string Texto = Windows1252ParaUtf8(LeSped(Pasta / "SPED_ECF.txt"));
  EXPECT_EQ(LeSped(Pasta / "SPED_ECF.txt"), Fixture("contribuicoes-2024-03.txt"));
  EXPECT_EQ(Texto.rfind("|0000|003|0|0||01032024|31032024|INDUSTRIA MODELO LTDA|11222333000181|SP|3550308||00|0|", 0),
            0u)
      << Texto.substr(0, 120);
  EXPECT_NE(Texto.find("\r\n|A001|0|\r\n|A010|11222333000181|\r\n|A100|1|0|71|00|S||40|AB12CD34|07032024||1000,00|9|"),
            std::string::npos);
  EXPECT_NE(Texto.find("\r\n|A170|1|S1|MANUTENCAO|1000,00|"), std::string::npos);
  EXPECT_NE(Texto.find("\r\n|C490|01032024|31032024|2D|\r\n"), std::string::npos);
  EXPECT_NE(Texto.find("\r\n|F001|1|\r\n|F990|2|\r\n"), std::string::npos);
  EXPECT_EQ(ConfereContribuicoes(LeSped(Pasta / "SPED_ECF.txt"), EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)),
            SemFalhas);
}

// No month typed: the component's message and no file.
TEST_F(ExportaSpedContribuicoesTela, SemMesNenhumArquivo) {
  auto Tela = AbreContribuicoes();
  DigitaESai(*Tela, "ECDiretorio", Pasta.string(), "ECArquivo");
  Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Procura<TTimer>(F, "Timer")->Dispara(); });
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnConfirma"));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Informe a data inicial das informações contidas no arquivo!"});
  EXPECT_FALSE(fs::exists(Pasta / "SPED_ECF.txt"));
}

// Over the real server on 127.0.0.1 (TLS).
class ExportaSpedContribuicoesPeloServidor : public ExportaSpedContribuicoesTela {
protected:
  ExportaSpedContribuicoesPeloServidor() : ExportaSpedContribuicoesTela(TTransporte::Tcp) {}
};

TEST_F(ExportaSpedContribuicoesPeloServidor, MesComNotaDeServico) {
  ASSERT_TRUE(Sessao.PorTcp());
  Sessao.Executa(MesSpedTela);
  Sessao.Executa(ServicoSpedTela);
  auto Tela = AbreContribuicoes();
  Gera(*Tela, "032024");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  const std::string Texto = LeSped(Pasta / "SPED_ECF.txt");
  EXPECT_NE(Texto.find("|A100|1|0|71|00|S||40|AB12CD34|07032024||1000,00|9|"), std::string::npos);
  EXPECT_EQ(ConfereContribuicoes(Texto, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)), SemFalhas);
}

namespace {

// A file's lines split into fields, read back by the registers' tables.
std::vector<std::vector<std::string>> CamposSped(const std::string& Texto) {
  std::vector<std::vector<std::string>> R;
  for (size_t I = 0; I < Texto.size();) {
    const size_t F = Texto.find("\r\n", I);
    const std::string L = Texto.substr(I, F - I);
    std::vector<std::string> Campos;
    for (size_t A = 1, B; (B = L.find('|', A)) != std::string::npos; A = B + 1) Campos.push_back(L.substr(A, B - A));
    R.push_back(Campos);
    if (F == std::string::npos) break;
    I = F + 2;
  }
  return R;
}

// A decimal-comma value in thousandths.
long long MilesimosSped(const std::string& V) {
  const size_t Virgula = V.find(',');
  std::string Inteira = V.substr(0, Virgula), Fracao = Virgula == std::string::npos ? "" : V.substr(Virgula + 1);
  Fracao = (Fracao + "000").substr(0, 3);
  return std::stoll(Inteira.empty() ? "0" : Inteira) * 1000 + std::stoll(Fracao);
}

}  // namespace

// The industry's month with its stock over the real server, read back: E110
// is the C190 ICMS of exits and entries, H010 sums to H005, K200 is
// the stock at the month's end (the washer of type 99 left out) and the
// counts of block 9 are the lines written.
TEST_F(ExportaSpedFiscalPeloServidor, ArquivoLidoDeVolta) {
  ASSERT_TRUE(Sessao.PorTcp());
  Sessao.Executa(MesSpedTela);
  Sessao.Executa(EstoqueSpedTela);
  auto Tela = Abre();
  Gera(*Tela, "032024");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  const std::string Texto = LeSped(Pasta / "SPED_Fiscal_11222333000181_2024-03.txt");
  EXPECT_EQ(Confere(Texto, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)), SemFalhas);
  const auto Linhas = CamposSped(Texto);
  long long Debitos = 0, Creditos = 0, Inventario = 0, SomaH010 = 0;
  std::string Operacao;
  std::map<std::string, long long> Saldos, Contagem;
  std::map<std::string, long long> Declaradas;
  long long Total = 0;
  for (const auto& C : Linhas) {
    if (C.empty()) continue;
    ++Contagem[C[0]];
    if (C[0] == "C100") Operacao = C[1];
    if (C[0] == "C190") (Operacao == "1" ? Debitos : Creditos) += MilesimosSped(C[6]);
    if (C[0] == "C490") Debitos += MilesimosSped(C[6]);
    if (C[0] == "H005") Inventario = MilesimosSped(C[2]);
    if (C[0] == "H010") SomaH010 += MilesimosSped(C[5]);
    if (C[0] == "K200") Saldos[C[2]] = MilesimosSped(C[3]);
    if (C[0] == "9900") Declaradas[C[1]] = std::stoll(C[2]);
    if (C[0] == "9999") Total = std::stoll(C[1]);
  }
  const auto E110 = LinhasTela(Texto, {"E110"});
  ASSERT_EQ(E110.size(), 1u);
  const auto CamposE110 = CamposSped(E110.front()).front();
  EXPECT_EQ(MilesimosSped(CamposE110[1]), Debitos);
  EXPECT_EQ(MilesimosSped(CamposE110[5]), Creditos);
  // 36,00 of the NF-e; 43,20 of the paper invoice.
  EXPECT_EQ(Debitos, 36000);
  EXPECT_EQ(Creditos, 43200);
  // 310,00 of P1, 24,00 of P2, 5,00 of P3.
  EXPECT_EQ(Inventario, 339000);
  EXPECT_EQ(SomaH010, Inventario);
  EXPECT_EQ(Saldos, (std::map<std::string, long long>{{"P1", 120000}, {"P2", 8000}}));
  Contagem.erase("");
  EXPECT_EQ(Declaradas, Contagem);
  EXPECT_EQ(Total, static_cast<long long>(Linhas.size() - (Linhas.back().empty() ? 1 : 0)));
}

namespace {

// Two production orders of screws in the month: the own order 1 (10 into
// stock A on the 20th, 3 nuts out on the 15th and 1 back) and order 2 of
// the depositor (4 into stock A on the 25th, no end date, 2 nuts out on
// the 18th).
const std::vector<std::string> ProducaoSpedTela{
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, DATAINICIO, DATATERMINO)"
    " values (901, 1, 1, 901, '2024-03-04', '2024-03-20')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, DATAINICIO, FK_ENTIDADESTERCERIZADA)"
    " values (902, 1, 2, 901, '2024-03-05', 904)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (901, 901, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (902, 902, 1)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
    " values (901, 901, '2024-03-20', 10)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
    " values (902, 902, '2024-03-25', 4)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, INVENTARIO, FK_APONTAMENTOPRODUCAO) values (905, 1, 901, 901, '2024-03-20', 10, 25, 'N', 901)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, INVENTARIO, FK_APONTAMENTOPRODUCAO) values (906, 1, 901, 901, '2024-03-25', 4, 10, 'N', 902)",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, DATA, ENTRADASAIDA, QUANTIDADE)"
    " values (901, 901, 902, '2024-03-15', 'S', 3)",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, DATA, ENTRADASAIDA, QUANTIDADE)"
    " values (902, 901, 902, '2024-03-15', 'E', 1)",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, DATA, ENTRADASAIDA, QUANTIDADE)"
    " values (903, 902, 902, '2024-03-18', 'S', 2)",
};

}  // namespace

// The industry's month as an inventory month with the complete block K, byte
// for byte as the fixture holds it: the inventory by product, the balances
// at the month's end, the own order as K230/K235 and the depositor's as
// K250/K255, each consumption of the month once.
TEST_F(ExportaSpedFiscalTela, MesDaIndustriaComInventarioEProducao) {
  Sessao.Executa(MesSpedTela);
  Sessao.Executa(EstoqueSpedTela);
  Sessao.Executa(ProducaoSpedTela);
  const fs::path Ecf = Pasta.parent_path() / "caixa.SPD";
  fs::create_directories(Ecf.parent_path());
  fs::copy_file(fs::path(KV_PASTA_FIXTURES) / "sped" / "caixa.SPD", Ecf);
  auto Tela = Abre();
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnInclueArquivosSPED"));
  DigitaESai(*Tela, "DBECArquivoSPED", Ecf.string(), "EDMes");
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnGravaArquivosSPED"));
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "CBBlocoKCompleto"));
  Gera(*Tela, "032024");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  const std::string Texto = LeSped(Pasta / "SPED_Fiscal_11222333000181_2024-03.txt");
  EXPECT_EQ(Texto, Fixture("industria-producao-2024-03.txt"));
  EXPECT_EQ(Confere(Texto, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)), SemFalhas);
}
