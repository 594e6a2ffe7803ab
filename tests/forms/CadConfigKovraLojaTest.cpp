// The configuration form over the server in this process: the rows created
// by the first confirmation only, the dependent controls, the checks of
// decimal places, formulas and series, the grid description examples, the
// mail presets and the save of the eleven rows in one transaction.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/DirectoryDialog.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/CadConfigKovraLoja.h"
#include "forms/comum/Rotinas.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "server/core/DefinicaoModulo.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

constexpr const char* Contagem =
    "select (select count(*) from CONFIGURACAOLOJA where FK_EMPRESAS = 2) || '/' ||"
    " (select count(*) from CONFIGURACAOGERAL where FK_EMPRESAS = 2) || '/' ||"
    " (select count(*) from CONFIGURACAOPCP where FK_EMPRESAS = 2) || '/' ||"
    " (select count(*) from CONFIGURACAOVENDAS where FK_EMPRESAS = 2) || '/' ||"
    " (select count(*) from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 2) || '/' ||"
    " (select count(*) from CONFIGURACAOCONTRATOS where FK_EMPRESAS = 2) || '/' ||"
    " (select count(*) from CONFIGURACAOECF where FK_EMPRESAS = 2) || '/' ||"
    " (select count(*) from CONFIGURACAOESTOQUE where FK_EMPRESAS = 2) || '/' ||"
    " (select count(*) from CONFIGURACAOSPED where FK_EMPRESAS = 2) || '/' ||"
    " (select count(*) from CONFIGURACAOCOMPRAS where FK_EMPRESAS = 2) || '/' ||"
    " (select count(*) from CONFIGURACAOCOMUM) from KVDUAL";

class CadConfigKovraLoja : public ::testing::Test {
protected:
  CadConfigKovraLoja() {
    Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Filial')",
                    "delete from CONFIGURACAOCOMUM"});
    // The postal-code base of the accountant's address and municipality.
    Sessao.ConfiguraCorreio({
        "create table CEP (CEP varchar(8), TIPO varchar(20), LOGRADOURO varchar(100), BAIRRO varchar(60),"
        " CIDADE varchar(60), IBGE integer, UF varchar(2))",
        "insert into CEP values ('01310100', 'Avenida', 'Paulista', 'Bela Vista', 'São Paulo', 3550308, 'SP')",
        "insert into CEP values ('20040020', 'Rua', 'da Assembleia', 'Centro', 'Rio de Janeiro', 3304557, 'RJ')",
        TabelaLocaisCorreio,
        "insert into CEP_LOC values (3550308, 'SAO PAULO', 'SP', 'M')",
        "insert into CEP_LOC values (3304557, 'RIO DE JANEIRO', 'RJ', 'M')",
        "create procedure P_PESQUISARCEP (SCEP varchar(20)) returns (STIPO varchar(20), SLOGRADOURO varchar(100),"
        " SBAIRRO varchar(60), SCIDADE varchar(60), ICODIGOIBGE integer, SUF varchar(2)) as begin"
        " for select TIPO, LOGRADOURO, BAIRRO, CIDADE, IBGE, UF from CEP where CEP = :SCEP"
        " into :STIPO, :SLOGRADOURO, :SBAIRRO, :SCIDADE, :ICODIGOIBGE, :SUF do suspend; end",
    });
  }

  // The form of company 2, shown.
  std::unique_ptr<TCadConfigKovraLoja> Mostra() {
    auto Form = std::make_unique<TCadConfigKovraLoja>(nullptr);
    Form->Abre(2);
    Form->Show();
    return Form;
  }
  static TKvDbCheckBox& Caixa(TCadConfigKovraLoja& Form, const std::string& Coluna) {
    return dynamic_cast<TKvDbCheckBox&>(*Form.ControleDaColuna(Coluna));
  }
  // The control of the column left for the next one: answers whether the focus stayed.
  static bool Sai(TCadConfigKovraLoja& Form, const std::string& Coluna, const std::string& Proxima) {
    TWinControl* Controle = Form.ControleDaColuna(Coluna);
    Form.FocusControl(Form.ControleDaColuna(Proxima));
    return Form.ActiveControl() == Controle;
  }
  static void Digita(TCadConfigKovraLoja& Form, const std::string& Coluna, const std::string& Texto) {
    TWinControl* Controle = Form.ControleDaColuna(Coluna);
    Form.FocusControl(Controle);
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Controle)) return Lookup->AtribuiTextoELocaliza(Texto);
    dynamic_cast<TCustomEdit&>(*Controle).SelectAll();
    Driver::Digita(Texto);
  }
  static std::string Campo(TCadConfigKovraLoja& Form, const std::string& Coluna) {
    for (TKvClientDataSet* D : Form.DataSets())
      if (TField* F = D->FindField(Coluna)) return F->AsString();
    return "ausente";
  }
  std::vector<std::string> TextosDesde(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// A server without the postal-code base (the demonstration's) still opens
// the form; the accountant's municipality has nothing to list.
TEST(CadConfigKovraLojaSemCorreio, AbreSemABaseDosCorreios) {
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TCadConfigKovraLoja Form(nullptr);
  Form.Abre(1);
  Form.Show();
  EXPECT_TRUE(Form.Visible());
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(CadConfigKovraLoja, SoAConfirmacaoCriaAsLinhas) {
  const struct {
    const char* Caso;
    std::vector<std::string> Respostas;  // to "Deseja Cancelar Operação ?"
    bool Confirma;
    const char* Linhas;
  } Casos[] = {
      {"Cancela com Não e depois Sim", {"Não", "Sim"}, false, "0/0/0/0/0/0/0/0/0/0/0"},
      {"Confirma", {}, true, "1/1/1/1/1/1/1/1/1/1/1"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    for (const std::string& R : C.Respostas) Roteiro.Responde(R);
    const size_t Antes = Roteiro.Textos().size();
    bool Vazia = false, FicouAberta = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Form = dynamic_cast<TCadConfigKovraLoja&>(F);
      Vazia = Form.cdsConfiguracaoKovraLoja.State() == TDataSetState::dsInsert &&
              Form.cdsConfiguracaoKovraLoja.FieldByName("GRADEPRODUTO").IsNull() &&
              Form.cdsConfiguracaoComum.State() == TDataSetState::dsInsert;
      if (C.Confirma) return Form.BtnConfirma->Click();
      Form.BtnCancela->Click();
      FicouAberta = !Form.FimModal();
    });
    AbreCadConfigKovraLoja(nullptr, 2);
    EXPECT_TRUE(Vazia);
    EXPECT_EQ(FicouAberta, !C.Respostas.empty());
    std::vector<std::string> Perguntas(C.Respostas.size(), "Deseja Cancelar Operação ?");
    EXPECT_EQ(TextosDesde(Antes), Perguntas);
    EXPECT_EQ(Sessao.Valor(Contagem), C.Linhas);
  }
  EXPECT_EQ(Sessao.Valor("select PK || CALCULAPARTILHAICMS || ENVIOEMAILUSASSL || ENVIOEMAILUSATLS"
                         " from CONFIGURACAOCOMUM"),
            "1SNN");
}

TEST_F(CadConfigKovraLoja, CasasDecimaisAteSeis) {
  const struct {
    const char* Digitado;
    bool Recusado;
    const char* Fica;
  } Casos[] = {{"7", true, "6"}, {"6", false, "6"}, {"2", false, "2"}};
  auto Form = Mostra();
  for (const char* Coluna : {"CasasDecimaisValores", "CasasDecimaisQtdeEntrada", "CasasDecimaisQtdeSaida"})
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(Coluna) + " " + C.Digitado);
      const size_t Antes = Roteiro.Textos().size();
      Digita(*Form, Coluna, C.Digitado);
      EXPECT_EQ(Sai(*Form, Coluna, "PesqListaSaldoEstoqInicioExpr"), C.Recusado);
      EXPECT_EQ(Form->cdsConfiguracaoKovraLoja.FieldByName(Coluna).AsString(), C.Fica);
      EXPECT_EQ(TextosDesde(Antes),
                C.Recusado ? std::vector<std::string>{"Quantidade máxima de casas decimais não pode ser superior a 6 casas."}
                           : std::vector<std::string>{});
      Form->FocusControl(Form->ControleDaColuna("PesqListaSaldoEstoqInicioExpr"));
    }
}

TEST_F(CadConfigKovraLoja, DependentesSoComOMestreMarcado) {
  const struct {
    const char* Mestre;
    std::vector<const char*> Dependentes;
    const char* Desligado;  // the value a dependent takes when the master goes off
  } Casos[] = {
      {"PrazoEntregaSaida", {"SabadoUtilEntrega", "DomingoUtilEntrega", "UsaConfirmacaoEntrega"}, "N"},
      {"PrazoEntregaEntrada", {"SabadoUtilRecebimento", "DomingoUtilRecebimento"}, "N"},
      {"ReativarClientesAutomaticamente", {"ReativarClientesOrcamento"}, "N"},
      {"ApropEstoqueCentroCusto", {"ApropEstoquePorItemCompra"}, "N"},
      {"LimitaPrecoVendaPeloCusto", {"AcrescimoSobrePrecoCusto"}, "0"},
      {"LancarProdutoRepetidoNotaPedido", {"AgrupaProdutoRepetidoNotaPedido", "PedidoCompraNaNFe"}, "N"},
      {"UsaAcrescimoNoCaixa", {"PercAcrescimoPadraoNoCaixa"}, "0"},
  };
  auto Form = Mostra();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mestre);
    TKvDbCheckBox& Mestre = Caixa(*Form, C.Mestre);
    if (!Mestre.Checked()) Mestre.Click();
    ASSERT_TRUE(Mestre.Checked());
    for (const char* D : C.Dependentes) {
      EXPECT_TRUE(Form->ControleDaColuna(D)->Enabled()) << D;
      if (auto* Dependente = dynamic_cast<TKvDbCheckBox*>(Form->ControleDaColuna(D))) Dependente->Click();
      else Digita(*Form, D, "5");
      Form->FocusControl(Form->ControleDaColuna("PesqListaSaldoEstoqInicioExpr"));
    }
    Mestre.Click();
    for (const char* D : C.Dependentes) {
      SCOPED_TRACE(D);
      TWinControl* Controle = Form->ControleDaColuna(D);
      EXPECT_FALSE(Controle->Enabled());
      EXPECT_EQ(Campo(*Form, D), C.Desligado);
    }
    Mestre.Click();
    for (const char* D : C.Dependentes) {
      SCOPED_TRACE(D);
      EXPECT_TRUE(Form->ControleDaColuna(D)->Enabled());
      EXPECT_EQ(Campo(*Form, D), C.Desligado);
    }
  }
}

TEST_F(CadConfigKovraLoja, SerieDeFormularioSoComConfiguracao) {
  Sessao.Executa({
      "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
      " values (1, 1, 'Nota contínua', 2, 4)",
      "insert into SERIENOTA (PK, CODSERIENOTA, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL) values (31, 31, 2, 1)",
      "insert into SERIENOTA (PK, CODSERIENOTA, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, FK_CONFIGURACAOFORMULARIOS)"
      " values (32, 32, 2, 1, 1)",
      "insert into SERIENOTA (PK, CODSERIENOTA, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL) values (33, 33, 2, 26)",
  });
  const struct {
    const char* Caso;
    const char* Serie;
    bool Recusada;
  } Casos[] = {
      {"modelo 1 sem formulário", "31", true},
      {"modelo 1 com formulário", "32", false},
      {"modelo 55", "33", false},
  };
  auto Form = Mostra();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const size_t Antes = Roteiro.Textos().size();
    Digita(*Form, "FK_SerieNotaCaixa", C.Serie);
    EXPECT_EQ(Sai(*Form, "FK_SerieNotaCaixa", "PesqListaSaldoEstoqInicioExpr"), C.Recusada);
    EXPECT_EQ(TextosDesde(Antes),
              C.Recusada ? std::vector<std::string>{"Configuração de formulário de Nota Fiscal de Saída não definida "
                                                    "para esta Série de Nota."}
                         : std::vector<std::string>{});
  }
}

TEST_F(CadConfigKovraLoja, FormulasSoComOsNomesDoProduto) {
  auto Form = Mostra();
  const struct {
    const char* Coluna;
    const char* Formula;
    bool Valida;
  } Casos[] = {
      {"FormulaDescricaoProduto", "VALORFRETE", false},
      {"FormulaDescricaoProduto", "CodigoProduto || \" - \" || descricaoproduto", true},
      {"MsgFimCupomFiscal", "If(ValorFrete = 0, \"\", \"x\")", false},
      {"MsgFimCupomFiscal", "If(ValorTotalImpostos = 0, \"\", \"Obrigado\")", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Formula);
    Form->FocusControl(Form->ControleDaColuna(C.Coluna));
    dynamic_cast<TCustomEdit&>(*Form->ControleDaColuna(C.Coluna)).SetText(C.Formula);
    const size_t Antes = Roteiro.Textos().size();
    EXPECT_EQ(Sai(*Form, C.Coluna, "PesqListaSaldoEstoqInicioExpr"), !C.Valida);
    EXPECT_EQ(TextosDesde(Antes), C.Valida ? std::vector<std::string>{} : std::vector<std::string>{"Expressão Inválida."});
    Form->FocusControl(Form->ControleDaColuna("PesqListaSaldoEstoqInicioExpr"));
  }

  // Every line of the popup menu appends a formula the check accepts.
  Form->FocusControl(Form->ControleDaColuna("FormulaDescricaoProduto"));
  dynamic_cast<TCustomEdit&>(*Form->ControleDaColuna("FormulaDescricaoProduto")).SetText("");
  Form->FocusControl(Form->ControleDaColuna("PesqListaSaldoEstoqInicioExpr"));
  std::vector<std::string> Linhas;
  for (TMenuItem* Item : Form->PmFormula->Items()->Items()) {
    Item->Click();
    Linhas.push_back(Item->Caption());
  }
  EXPECT_EQ(Linhas, (std::vector<std::string>{"Mensagem Total de Impostos", "Mensagem Dados da FCI", "Lote dos Produtos",
                                              "Número de Série dos Produtos", "ICMS ST Retido Anteriormente",
                                              "Mensagem FCP-ST"}));
  const std::string Formula = Form->cdsConfiguracaoFaturamento.FieldByName("FormulaDescricaoProduto").AsString();
  EXPECT_EQ(Formula.substr(0, Formula.find("\r\n")),
            "If(ValorTotalImpostos = 0, \"\", \"Valor Aproximado dos Impostos R$ \" || StrCurrency(ValorTotalImpostos) "
            "|| \" (\" || StrCurrency(PercentualTotalImpostos) || \"%). Fonte IBPT.\")");
  EXPECT_EQ(Formula.substr(Formula.rfind("\r\n") + 2),
            "If(ValorFCPST = 0, \"\", \"Valor FCP-ST R$ \"|| StrCurrency(ValorFCPST) || \".\")");
  const size_t Antes = Roteiro.Textos().size();
  Form->BtnValidaFormula->Click();
  EXPECT_EQ(TextosDesde(Antes), std::vector<std::string>{});
  EXPECT_EQ(Form->ActiveControl(), Form->ControleDaColuna("FormulaDescricaoProduto"));
}

TEST_F(CadConfigKovraLoja, ExemplosDaGrade) {
  auto Form = Mostra();
  EXPECT_FALSE(Form->Folha("Geral / Configuração Grade")->TabVisible());
  Caixa(*Form, "GradeProduto").Click();
  EXPECT_TRUE(Form->Folha("Geral / Configuração Grade")->TabVisible());
  const char* const Caixas[] = {"DescrTipoAtributoGrade", "TipoAtributoGradeUsaReduzida", "DescrAtributoGrade",
                                "AtributoGradeUsaReduzida"};
  const char* const Descricoes[] = {
      "PRODUTO EXEMPLO MODELO 1234",       "PRODUTO EXEMPLO MODELO 1234 TAMANHO",
      "PRODUTO EXEMPLO MODELO 1234",       "PRODUTO EXEMPLO MODELO 1234 TAM",
      "PRODUTO EXEMPLO MODELO 1234 MEDIO", "PRODUTO EXEMPLO MODELO 1234 TAMANHO MEDIO",
      "PRODUTO EXEMPLO MODELO 1234 MEDIO", "PRODUTO EXEMPLO MODELO 1234 TAM MEDIO",
      "PRODUTO EXEMPLO MODELO 1234",       "PRODUTO EXEMPLO MODELO 1234 TAMANHO",
      "PRODUTO EXEMPLO MODELO 1234",       "PRODUTO EXEMPLO MODELO 1234 TAM",
      "PRODUTO EXEMPLO MODELO 1234 M",     "PRODUTO EXEMPLO MODELO 1234 TAMANHO M",
      "PRODUTO EXEMPLO MODELO 1234 M",     "PRODUTO EXEMPLO MODELO 1234 TAM M",
  };
  // Bit I of the row's number: box I checked.
  for (int Linha = 0; Linha < 16; ++Linha) {
    SCOPED_TRACE(Linha);
    for (int I = 0; I < 4; ++I) {
      TKvDbCheckBox& C = Caixa(*Form, Caixas[I]);
      if (C.Checked() != ((Linha >> I) & 1)) C.Click();
    }
    EXPECT_EQ(Form->LbExemploDescricaoGrade->Caption(), Descricoes[Linha]);
  }
  const char* const Denominacoes[] = {"PRODUTO EXEMPLO MOD.1234", "PRODUTO EXEMPLO MOD.1234 TAM",
                                      "PRODUTO EXEMPLO MOD.1234 M", "PRODUTO EXEMPLO MOD.1234 TAM M"};
  for (int Linha = 0; Linha < 4; ++Linha) {
    SCOPED_TRACE(Linha);
    for (int I = 0; I < 2; ++I) {
      TKvDbCheckBox& C = Caixa(*Form, I == 0 ? "DescrTipoAtributoGradeReduzida" : "DescrAtributoGradeReduzida");
      if (C.Checked() != ((Linha >> I) & 1)) C.Click();
    }
    EXPECT_EQ(Form->LbExemploDenominacaoGrade->Caption(), Denominacoes[Linha]);
  }
}

TEST_F(CadConfigKovraLoja, ContaPreDefinidaSoOServidorEOsModos) {
  Sessao.Executa({"insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILPORTA,"
                  " ENVIOEMAILUSASSL, ENVIOEMAILUSATLS, ENVIOEMAILSENHA) values (1, 'loja@exemplo.com.br',"
                  " 'smtp.exemplo.com.br', 465, 'S', 'N', '" +
                  CriptografaTexto(" Segredo-1 ", ConjuntoChavesSenhas) + "')"});
  const struct {
    const char* Item;
    const char* Host;
    const char* SSL;
    const char* TLS;
  } Casos[] = {
      {"MiEmailOutlook", "smtp.office365.com", "N", "S"},
      {"MiEmailGmail", "smtp.gmail.com", "N", "S"},
      {"MiEmailSendinBlue", "smtp-relay.sendinblue.com", "N", "N"},
      {"MiEmailAolEmpresarial", "smtp.aol.com", "S", "S"},
      {"MiEmailYahooCFe", "smtp.mail.yahoo.com", "S", "S"},
      {"MiEmailYandexEmpresarial", "smtp.yandex.com", "S", "S"},
  };
  const std::string Guardada = Sessao.Valor("select ENVIOEMAILSENHA from CONFIGURACAOCOMUM");
  auto Form = Mostra();
  TKvClientDataSet& Comum = Form->cdsConfiguracaoComum;
  EXPECT_EQ(Comum.FieldByName("CalcEnvioEmailSenha").AsString(), MascaraSegredo);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Item);
    ASSERT_TRUE(Driver::EscolheMenu(*Form, C.Item));
    EXPECT_EQ(Comum.FieldByName("ENVIOEMAILHOST").AsString(), C.Host);
    EXPECT_EQ(Comum.FieldByName("ENVIOEMAILPORTA").AsString(), "587");
    EXPECT_EQ(Comum.FieldByName("ENVIOEMAILUSASSL").AsString(), C.SSL);
    EXPECT_EQ(Comum.FieldByName("ENVIOEMAILUSATLS").AsString(), C.TLS);
    EXPECT_EQ(Comum.FieldByName("ENVIOEMAILCONTA").AsString(), "loja@exemplo.com.br");
    EXPECT_EQ(Comum.FieldByName("CalcEnvioEmailSenha").AsString(), MascaraSegredo);
  }
  Roteiro.Responde("Sim");
  Form->Close();
  EXPECT_EQ(Sessao.Valor("select ENVIOEMAILHOST || ':' || ENVIOEMAILPORTA || ENVIOEMAILUSASSL || ENVIOEMAILUSATLS"
                         " from CONFIGURACAOCOMUM"),
            "smtp.exemplo.com.br:465SN");
  EXPECT_EQ(Sessao.Valor("select ENVIOEMAILSENHA from CONFIGURACAOCOMUM"), Guardada);
}

TEST_F(CadConfigKovraLoja, LogoEscolhidoNoDialogo) {
  auto Form = Mostra();
  TField& Logo = Form->cdsConfiguracaoFaturamento.FieldByName("ARQUIVOLOGONFE");
  const struct {
    const char* Escolhido;  // empty: the dialog cancelled
    const char* Fica;
  } Casos[] = {{"/srv/logos/empresa.jpg", "/srv/logos/empresa.jpg"}, {"", "/srv/logos/empresa.jpg"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Escolhido);
    Janelas.RespondeArquivo(C.Escolhido);
    Form->BtnLogo->Click();
    EXPECT_EQ(Logo.AsString(), C.Fica);
    EXPECT_EQ(Janelas.Mostrados().back().Textos,
              std::vector<std::string>{"Arquivo JPEG (JPG)|*.JPG|Todos os Arquivos|*.*"});
  }
}

TEST_F(CadConfigKovraLoja, PastasEscolhidasNoSeletor) {
  const std::string Pasta = std::filesystem::temp_directory_path().string();
  auto Form = Mostra();
  const struct {
    const char* Coluna;
    TKvClientDataSet* DataSet;
    bool Escolhe;  // else cancelled
  } Casos[] = {
      {"DiretorioSchemas", &Form->cdsConfiguracaoComum, true},
      {"DiretorioNFeArquivosXML", &Form->cdsConfiguracaoFaturamento, true},
      {"DiretorioArquivosXMLEntrada", &Form->cdsConfiguracaoCompras, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Coluna);
    std::string Inicial = "?";
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Seletor = dynamic_cast<TDirectoryDialog&>(F);
      Inicial = Seletor.Diretorio();
      Seletor.EDiretorio->SetText(Pasta);
      (C.Escolhe ? Seletor.BtnSelecionar : Seletor.BtnCancelar)->Click();
    });
    Driver::Procura<TButton>(*Form, std::string("BtnPasta") + C.Coluna)->Click();
    EXPECT_EQ(Inicial, "/");
    EXPECT_EQ(C.DataSet->FieldByName(C.Coluna).AsString(), C.Escolhe ? Pasta : "");
  }
}

// The retentions' floors and dates typed on their tab and saved: the
// INSS floor at 29,00 "not greater than", the day the rule per invoice
// starts and the month accumulated.
TEST_F(CadConfigKovraLoja, LimitesDeRetencaoGravados) {
  auto Form = Mostra();
  Form->PageControl->SetActivePage(Form->Folha("Retenções"));
  Digita(*Form, "LimiteRetencaoInss", "29,00");
  auto& Comparacao = dynamic_cast<TKvDbRadioGroup&>(*Form->ControleDaColuna("ComparacaoLimiteInss"));
  ASSERT_EQ(Comparacao.Values(), (std::vector<std::string>{"A", "N"}));
  Driver::Clica(*Comparacao.Botao(1));
  Digita(*Form, "InicioRetencaoPorNota", "23/06/2015");
  Driver::Clica(Caixa(*Form, "AcumulaRetencoesMes"));
  Driver::Clica(*Form->BtnConfirma);
  EXPECT_TRUE(Form->Confirmado()) << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Sessao.Linhas("select LIMITERETENCAOINSS, COMPARACAOLIMITEINSS, INICIORETENCAOPORNOTA,"
                          " ACUMULARETENCOESMES from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 2"),
            (TLinhas{{"29.00", "N", "23/06/2015", "S"}}));
}

TEST_F(CadConfigKovraLoja, GravacaoRecusadaDeixaTudoEmEdicao) {
  auto Form = Mostra();
  Caixa(*Form, "PrazoEntregaSaida").Click();
  Digita(*Form, "CasasDecimaisValores", "3");
  Form->FocusControl(Form->ControleDaColuna("PesqListaSaldoEstoqInicioExpr"));
  Form->PageControl->SetActivePage(Form->Folha("Comum"));
  Digita(*Form, "CalcEnvioEmailSenha", "Nova-Senha");
  Form->FocusControl(Form->ControleDaColuna("CalculaPartilhaIcms"));
  // Another station confirmed the company's first configuration meanwhile.
  Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (900, 2)"});
  Roteiro.Responde(TRespostaMensagem::Enter);
  Form->BtnConfirma->Click();
  EXPECT_FALSE(Form->Confirmado());
  EXPECT_EQ(Roteiro.Textos().back(), "Campo(s): FK_EMPRESAS já cadastrado.\rTabela: CONFIGURACAOLOJA");
  for (TKvClientDataSet* D : Form->DataSets())
    EXPECT_TRUE(D->State() == TDataSetState::dsEdit || D->State() == TDataSetState::dsInsert);
  EXPECT_EQ(Form->cdsConfiguracaoKovraLoja.FieldByName("PRAZOENTREGASAIDA").AsString(), "S");
  EXPECT_EQ(Form->cdsConfiguracaoKovraLoja.FieldByName("CASASDECIMAISVALORES").AsString(), "3");
  EXPECT_EQ(Form->cdsConfiguracaoComum.FieldByName("CalcEnvioEmailSenha").AsString(), "Nova-Senha");
  EXPECT_EQ(Sessao.Valor(Contagem), "1/0/0/0/0/0/0/0/0/0/0");

  // The other row gone, the same changes are saved.
  Sessao.Executa({"delete from CONFIGURACAOLOJA where PK = 900"});
  Form->BtnConfirma->Click();
  EXPECT_TRUE(Form->Confirmado());
  EXPECT_EQ(Sessao.Valor(Contagem), "1/1/1/1/1/1/1/1/1/1/1");
  EXPECT_EQ(Sessao.Valor("select PRAZOENTREGASAIDA || CASASDECIMAISVALORES from CONFIGURACAOLOJA where FK_EMPRESAS = 2"),
            "S3");
  // Kept encrypted by the server, shown again as its mask.
  EXPECT_NE(Sessao.Valor("select ENVIOEMAILSENHA from CONFIGURACAOCOMUM"), "Nova-Senha");
  EXPECT_EQ(Mostra()->cdsConfiguracaoComum.FieldByName("CalcEnvioEmailSenha").AsString(), MascaraSegredo);
}

TEST_F(CadConfigKovraLoja, CepDoContadorPreencheOEndereco) {
  const struct {
    const char* Caso;
    const char* Digitado;  // null: the edit entered and left unchanged
    std::vector<std::string> Respostas;  // to "Endereço já informado. Refaz Pesquisa ?"
    const char* Endereco;
  } Casos[] = {
      {"Cep novo com o endereço vazio", "01310100", {}, "Avenida Paulista/Bela Vista/3550308"},
      {"Cep igual ao da entrada", nullptr, {}, "Avenida Paulista/Bela Vista/3550308"},
      {"Cep trocado, nova pesquisa recusada", "20040020", {"Não"}, "Avenida Paulista/Bela Vista/3550308"},
      {"Cep trocado, nova pesquisa aceita", "01310100", {"Sim"}, "Avenida Paulista/Bela Vista/3550308"},
      {"Cep de outro endereço", "20040020", {"Sim"}, "Rua da Assembleia/Centro/3304557"},
      {"Cep sem endereço na tabela", "99999999", {"Sim"}, "Rua da Assembleia/Centro/3304557"},
  };
  auto Form = Mostra();
  Form->PageControl->SetActivePage(Form->Folha("SPED"));
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    for (const std::string& R : C.Respostas) Roteiro.Responde(R);
    const size_t Antes = Roteiro.Textos().size();
    if (C.Digitado) Digita(*Form, "CEPContador", C.Digitado);
    else Form->FocusControl(Form->ControleDaColuna("CEPContador"));
    EXPECT_FALSE(Sai(*Form, "CEPContador", "CRCContador"));
    EXPECT_EQ(Campo(*Form, "EnderecoContador") + "/" + Campo(*Form, "BairroContador") + "/" +
                  Campo(*Form, "CodigoMunicipioContador"),
              C.Endereco);
    EXPECT_EQ(TextosDesde(Antes),
              std::vector<std::string>(C.Respostas.size(), "Endereço já informado. Refaz Pesquisa ?"));
  }
}

TEST_F(CadConfigKovraLoja, ContaTrocadaPedeACarteiraDeNovo) {
  Sessao.Executa({"insert into CONTACORRENTE (PK, CONTACORRENTE, FK_EMPRESAS) values (7, '7', 2)",
                  "insert into CONTACORRENTE (PK, CONTACORRENTE, FK_EMPRESAS) values (8, '8', 2)",
                  "insert into CARTEIRASCONTACORRENTE (PK, CODIGO, FK_CONTACORRENTE) values (70, 70, 7)",
                  "insert into CARTEIRASCONTACORRENTE (PK, CODIGO, FK_CONTACORRENTE) values (80, 80, 8)",
                  "insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, FK_CARTEIRACONTACORRENTE) values (901, 2, 70)"});
  const struct {
    const char* Caso;
    const char* Conta;  // typed; null: the edit entered and left unchanged
    bool SemCarteira;
    bool Avisa;
  } Casos[] = {
      {"Conta de entrada mantida", nullptr, false, false},
      {"Conta trocada com carteira escolhida", "8", false, true},
      {"Conta digitada igual", "8", false, false},
      {"Conta trocada sem carteira", "7", true, false},
  };
  auto Form = Mostra();
  EXPECT_EQ(Campo(*Form, "FK_CONTACORRENTE"), "7");
  Form->PageControl->SetActivePage(Form->Folha("Faturamento"));
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    if (C.SemCarteira) Form->cdsConfiguracaoFaturamento.FieldByName("FK_CARTEIRACONTACORRENTE").Clear();
    const size_t Antes = Roteiro.Textos().size();
    if (C.Conta) Digita(*Form, "Fk_ContaCorrente", C.Conta);
    else Form->FocusControl(Form->ControleDaColuna("Fk_ContaCorrente"));
    EXPECT_FALSE(Sai(*Form, "Fk_ContaCorrente", "FK_CarteiraContaCorrente"));
    EXPECT_EQ(TextosDesde(Antes), C.Avisa ? std::vector<std::string>{"Informe o Código da Carteira novamente."}
                                          : std::vector<std::string>{});
    if (C.Avisa) {
      EXPECT_EQ(Roteiro.Mostradas().back().Titulo, "Atenção");
    }
  }
  // The wallets listed are the chosen account's; only the wallet is stored,
  // and the account follows it when read again.
  auto& Carteira = dynamic_cast<TKvDbLookupComboBox&>(*Form->ControleDaColuna("FK_CarteiraContaCorrente"));
  Digita(*Form, "Fk_ContaCorrente", "8");
  Carteira.ClickBtnConsulta();
  std::vector<std::string> Listadas;
  for (Carteira.Dados().First(); !Carteira.Dados().Eof(); Carteira.Dados().Next())
    Listadas.push_back(Carteira.Dados().FieldByName("CODIGO").AsString());
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_EQ(Listadas, std::vector<std::string>{"80"});
  Digita(*Form, "FK_CarteiraContaCorrente", "80");
  Form->FocusControl(Form->ControleDaColuna("Fk_ContaCorrente"));
  Form->BtnConfirma->Click();
  EXPECT_TRUE(Form->Confirmado());
  EXPECT_EQ(Sessao.Valor("select FK_CARTEIRACONTACORRENTE from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 2"), "80");
  EXPECT_EQ(Campo(*Mostra(), "FK_CONTACORRENTE"), "8");
}

// Each key setting's lookup lists the rows of its filter (the current
// company's group, or the edited company for series, bank accounts, the
// rental history and marketplace integrators) and its extra button opens the
// registration with the key shown, taking back the key picked there.
TEST_F(CadConfigKovraLoja, LookupsDasChavesComSeusFiltros) {
  Sessao.Executa({
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (901, 91, 'Do grupo', 1)",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_EMPRESAS) values (902, 92, 'Da filial', 2)",
      "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZATITULOSRECEBER)"
      " values (911, 91, 'A receber', 1, 'S')",
      "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZATITULOSRECEBER)"
      " values (912, 92, 'Só a pagar', 1, 'N')",
      "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_EMPRESAS, UTILIZATITULOSRECEBER)"
      " values (913, 93, 'Da filial', 2, 'S')",
      "insert into ENTIDADES (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, CLIENTE) values (921, 91, 'Cliente', 1, 'S')",
      "insert into ENTIDADES (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, CLIENTE) values (922, 92, 'Fornecedor', 1, 'N')",
      "insert into ENTIDADES (PK, CODIGO, NOME, FK_EMPRESAS, CLIENTE) values (923, 93, 'Da filial', 2, 'S')",
      "insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (931, 91, 'Do grupo', 1)",
      "insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_EMPRESAS) values (932, 92, 'Da filial', 2)",
      "insert into MOEDAS (PK, CODIGO, DESCRICAO) values (941, 91, 'IGPM')",
      "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (951, 91, 'Do grupo', 1)",
      "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (952, 92, 'Da filial', 2)",
      "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (961, 91, 'Do grupo', 1)",
      "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (962, 92, 'Da filial', 2)",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_GRUPOEMPRESAS) values (971, 'G91', 'Do grupo', 1)",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_EMPRESAS) values (972, 'F92', 'Da filial', 2)",
      // Invoice operations: 81-86 by kind and classification, 87 of the branch.
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, FK_GRUPOEMPRESAS, TIPO, FK_CLASSIFICACAOOPNOTA)"
      " select 980 + C, C, 'Operação', 1, iif(C > 3, 'E', 'S'), mod(C - 1, 3) + 1 from (select 1 as C from KVDUAL"
      " union all select 2 from KVDUAL union all select 3 from KVDUAL union all select 4 from KVDUAL"
      " union all select 5 from KVDUAL union all select 6 from KVDUAL)",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, FK_EMPRESAS, TIPO, FK_CLASSIFICACAOOPNOTA)"
      " values (987, 7, 'Da filial', 2, 'S', 3)",
      // Stock operations: 1 out, 2 in, 3 out of the branch.
      "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS, PRIMEIROLANCAMENTO)"
      " values (991, 1, 'Saída', 1, 'S')",
      "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS, PRIMEIROLANCAMENTO)"
      " values (992, 2, 'Entrada', 1, 'E')",
      "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_EMPRESAS, PRIMEIROLANCAMENTO)"
      " values (993, 3, 'Da filial', 2, 'S')",
      // Series of the edited company by model (1: 01, 26: 55, 28: 58), 14 of the current one.
      "insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (901, '998')",
      "insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (902, '999')",
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL)"
      " select 1000 + C, C, 'Série', iif(C = 14, 1, 2), decode(C, 11, 1, 12, 26, 13, 28, 14, 26, 15, 901, 902)"
      " from (select 11 as C from KVDUAL union all select 12 from KVDUAL union all select 13 from KVDUAL"
      " union all select 14 from KVDUAL union all select 15 from KVDUAL union all select 16 from KVDUAL)",
      "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO) values (901, 1, 'Banco')",
      "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA, NOMEAGENCIA) values (901, 901, '0123', 'Centro')",
      "insert into CONTACORRENTE (PK, CONTACORRENTE, FK_EMPRESAS, FK_AGENCIAS) values (1011, '11', 2, 901)",
      "insert into CONTACORRENTE (PK, CONTACORRENTE, FK_EMPRESAS) values (1012, '12', 1)",
      "insert into HISTORICO (PK, CODIGOHISTORICO, DESCRICAO, FK_EMPRESAS, UTILIZACONTASRECEBER)"
      " values (1021, 21, 'Da filial', 2, 'S')",
      "insert into HISTORICO (PK, CODIGOHISTORICO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZACONTASRECEBER)"
      " values (1022, 22, 'Do grupo', 1, 'S')",
      "insert into HISTORICO (PK, CODIGOHISTORICO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZACONTASRECEBER)"
      " values (1023, 23, 'Só a pagar', 1, 'N')",
      "insert into INTEGRADORMARKETPLACE (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (1031, 31, 'Da filial', 2)",
      "insert into INTEGRADORMARKETPLACE (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (1032, 32, 'Da matriz', 1)",
      "update or insert into FINALIDADEFORMULA (PK, DESCRICAO) values (1, 'Preço de venda') matching (PK)",
      "insert into FINALIDADEFORMULA (PK, DESCRICAO) values (2, 'Outra')",
      "insert into FORMULAS (PK, CODIGO, DESCRICAO, FK_FINALIDADEFORMULA) values (1041, 41, 'Preço', 1)",
      "insert into FORMULAS (PK, CODIGO, DESCRICAO, FK_FINALIDADEFORMULA) values (1042, 42, 'Outra', 2)",
      "insert into RATEIOAREASEMPRESA (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (1051, 51, 'Do grupo', 1)",
      "insert into RATEIOAREASEMPRESA (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (1052, 52, 'Da filial', 2)",
      // Grid items: G71 active, G72 inactive, S73 a service, F74 of the branch's product.
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, FK_TIPOPRODUTO) values (1061, 1, 1)",
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, FK_TIPOPRODUTO) values (1062, 1, 10)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, FK_TIPOPRODUTO) values (1063, 2, 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, ATIVO) values (1071, 1061, 'G71', 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, ATIVO) values (1072, 1061, 'G72', 'N')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, ATIVO) values (1073, 1062, 'S73', 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, ATIVO) values (1074, 1063, 'F74', 'S')",
      "insert into TIPOFRETE (PK, CODIGO, DESCRICAO) values (1081, 9, 'Sem frete')",
      "insert into TIPOCONTRIBUINTEIPI (PK, CODIGO) values (1091, '00')",
  });
  const struct {
    const char* Coluna;
    std::vector<std::string> Oferecidos, Recusados;
    const char* Rotina;  // of the extra button; empty: none
    int Escolhida;       // the key the registration answers
  } Casos[] = {
      {"FK_TabelaPrecoVenda1", {"91"}, {"92"}, "AbreCadTabelaPrecoVenda", 901},
      {"FK_TabelaPrecoVenda2", {"91"}, {"92"}, "AbreCadTabelaPrecoVenda", 901},
      {"FK_TabelaPrecoECF", {"91"}, {"92"}, "AbreCadTabelaPrecoVenda", 901},
      {"FK_CondicaoPagamento", {"91"}, {"92", "93"}, "AbreCadCondicaoPagamento", 911},
      {"FK_ClienteDefaultVenda", {"91"}, {"92", "93"}, "AbreCadClientes", 921},
      {"FK_EstoquePadrao", {"91"}, {"92"}, "AbreCadEstoques", 931},
      {"FK_MoedaReajuste", {"91"}, {}, "AbreCadMoedas", 941},
      {"FK_MoedaCobranca", {"91"}, {}, "AbreCadMoedas", 941},
      {"FK_TipoGrade1", {"91"}, {"92"}, "AbreCadTiposGrade", 951},
      {"FK_TipoGrade2", {"91"}, {"92"}, "AbreCadTiposGrade", 951},
      {"FK_FaseProducaoUnica", {"91"}, {"92"}, "AbreCadFasesProducao", 961},
      {"Fk_UnidadeMedidaDefault", {"G91"}, {"F92"}, "AbreCadUnidadeFisica", 971},
      {"FK_TipoCodigoBarras", {}, {}, "", 0},
      {"FK_OpNotaFiscalOrcamento", {"1", "3"}, {"2", "4", "5", "6", "7"}, "AbreCadOpNotaFiscal", 981},
      {"FK_OpNotaFiscalRemessa", {"1", "3"}, {"2", "4", "5", "6", "7"}, "AbreCadOpNotaFiscal", 981},
      {"FK_OpNotaFiscalDevolucao", {"1", "3"}, {"2", "4", "5", "6", "7"}, "AbreCadOpNotaFiscal", 981},
      {"FK_OpNotaFiscalRemessaLocacao", {"1", "3"}, {"2", "4", "5", "6", "7"}, "AbreCadOpNotaFiscal", 983},
      {"FK_OpNotaFiscalRetornoLocacao", {"4", "6"}, {"1", "2", "3", "5", "7"}, "AbreCadOpNotaFiscal", 984},
      {"FK_OpNotaFiscalLocacao", {"2", "3"}, {"1", "4", "5", "6", "7"}, "AbreCadOpNotaFiscal", 982},
      {"Fk_OpNotaFiscalServico", {"2", "3"}, {"1", "4", "5", "6", "7"}, "AbreCadOpNotaFiscal", 982},
      {"FK_OpNotaFiscalEntradaOrcamento", {"2", "3"}, {"1", "4", "5", "6", "7"}, "AbreCadOpNotaFiscal", 983},
      {"Fk_OpFisEstSaidaMP", {"1", "2"}, {"3"}, "AbreCadOpFisicaEstoque", 991},
      {"Fk_OpFisEstEntradaMP", {"1", "2"}, {"3"}, "AbreCadOpFisicaEstoque", 992},
      {"Fk_OpFisEstEntradaProdAcabado", {"1", "2"}, {"3"}, "AbreCadOpFisicaEstoque", 992},
      {"FK_OpFisEstEntradaResiduos", {"1", "2"}, {"3"}, "AbreCadOpFisicaEstoque", 992},
      {"FK_OpFisEstSaidaMP3os", {"1", "2"}, {"3"}, "AbreCadOpFisicaEstoque", 991},
      {"FK_OpFisEstEntradaMP3os", {"1", "2"}, {"3"}, "AbreCadOpFisicaEstoque", 992},
      {"FK_OpFisicaEstoqueECF", {"1"}, {"2", "3"}, "AbreCadOpFisicaEstoque", 991},
      {"FK_OpFisicaEstoqueRequisicao", {"1"}, {"2", "3"}, "AbreCadOpFisicaEstoque", 991},
      {"FK_OpFisicaEstoqDevolucaoVenda", {"2"}, {"1", "3"}, "AbreCadOpFisicaEstoque", 992},
      {"FK_OpFisicaEstoqDevolDefeito", {"2"}, {"1", "3"}, "AbreCadOpFisicaEstoque", 992},
      // A model 55 series: leaving a model 1 one without a form layout is refused.
      {"FK_SerieNotaCaixa", {"11", "12"}, {"13", "14", "15", "16"}, "AbreCadSerieNota", 1012},
      {"FK_SerieNotaServico", {"15", "16"}, {"11", "12", "13", "14"}, "AbreCadSerieNota", 1015},
      {"FK_SerieNotaLocacao", {"15", "16"}, {"11", "12", "13", "14"}, "AbreCadSerieNota", 1016},
      {"FK_SerieMDFe", {"13"}, {"11", "12", "14", "15", "16"}, "AbreCadSerieNota", 1013},
      {"Fk_ContaCorrente", {"11"}, {"12"}, "", 0},
      {"FK_ContaCorrenteSangria", {"11"}, {"12"}, "", 0},
      {"Fk_HistoricoLocacao", {"21"}, {"22", "23"}, "AbreCadHistorico", 1021},
      {"FK_Historico", {"22"}, {"21", "23"}, "AbreCadHistorico", 1022},
      {"FK_IntegradorMarketplace", {"31"}, {"32"}, "AbreCadIntegradorMarketplace", 1031},
      {"FK_FormulaPrecoNaVenda", {"41"}, {"42"}, "AbreCadFormulas", 1041},
      {"FK_RATEIOAREASEMPRESACAIXA", {"51"}, {"52"}, "", 0},
      {"FK_GradeProdutoDevolucao", {"G71"}, {"G72", "S73", "F74"}, "AbreCadProdutos", 1071},
      {"Fk_GradeProdutoLocacao", {"S73"}, {"G71", "G72", "F74"}, "AbreCadProdutos", 1073},
      {"FK_SituacaoEntidades", {"1"}, {}, "", 0},
      {"Fk_TipoCalculoICMSDefault", {"1", "8"}, {}, "", 0},
      {"FK_TipoFreteVenda", {"9"}, {}, "", 0},
      {"FK_TipoContribuinteIPI", {"00"}, {}, "", 0},
  };
  std::vector<std::pair<std::string, int>> Chamadas;
  int Resposta = 0;
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    Chamadas.emplace_back(Rotina, std::get<int>(Valores.at(0)));
    return Resposta;
  });
  auto Form = Mostra();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Coluna);
    auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Form->ControleDaColuna(C.Coluna));
    ASSERT_NE(Lookup, nullptr);
    for (TWinControl* P = Lookup->Parent(); P; P = P->Parent())
      if (auto* Folha = dynamic_cast<TTabSheet*>(P)) Folha->PageControl()->SetActivePage(Folha);
    Form->FocusControl(Lookup->Edit());
    Driver::Clica(*Lookup->BotaoConsulta());
    std::vector<std::string> Codigos;
    const std::string Codigo = Lookup->KeyFieldDisplay();
    for (Lookup->Dados().First(); !Lookup->Dados().Eof(); Lookup->Dados().Next())
      Codigos.push_back(Lookup->Dados().FieldByName(Codigo).AsString());
    Driver::Pressiona(Teclas::VK_ESCAPE);
    for (const std::string& O : C.Oferecidos) EXPECT_THAT(Codigos, ::testing::Contains(O));
    for (const std::string& R : C.Recusados) EXPECT_THAT(Codigos, ::testing::Not(::testing::Contains(R)));

    EXPECT_EQ(Lookup->BotaoAdicional(), *C.Rotina != 0);
    if (!*C.Rotina) continue;
    Chamadas.clear();
    Resposta = C.Escolhida;
    Lookup->ClickBtnAdicional();
    EXPECT_EQ(Chamadas, (std::vector<std::pair<std::string, int>>{{C.Rotina, 0}}));
    EXPECT_EQ(Campo(*Form, C.Coluna), std::to_string(C.Escolhida));
  }
  // A grid item's button opens its product, asking for an item back.
  std::vector<TValorRotina> Valores;
  DefineAberturaRotinas([&](const std::string&, TComponent*, const std::vector<TValorRotina>& V) {
    Valores = V;
    return 0;
  });
  dynamic_cast<TKvDbLookupComboBox&>(*Form->ControleDaColuna("FK_GradeProdutoDevolucao")).ClickBtnAdicional();
  EXPECT_EQ(Valores, (std::vector<TValorRotina>{1061, 1}));
  DefineAberturaRotinas(AbreRotinaPorNome);
  // The accounts show their bank, agency and agency name.
  auto& Conta = dynamic_cast<TKvDbLookupComboBox&>(*Form->ControleDaColuna("FK_ContaCorrenteSangria"));
  Form->PageControl->SetActivePage(Form->Folha("Caixa"));
  Conta.ClickBtnConsulta();
  std::vector<std::string> Descricoes;
  for (Conta.Dados().First(); !Conta.Dados().Eof(); Conta.Dados().Next())
    Descricoes.push_back(Conta.Dados().FieldByName("BANCOAGENCIA").AsString());
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_EQ(Descricoes, std::vector<std::string>{"001 - 0123 - Centro"});
}

// The stock operations of the "Estoque" tab list those whose first posting
// is of the stock typed in the default-stock lookup, even before it is left.
TEST_F(CadConfigKovraLoja, OperacoesDoEstoqueEscolhido) {
  Sessao.Executa({
      "insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (931, 91, 'Loja', 1)",
      "insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (932, 92, 'Depósito', 1)",
      "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS, PRIMEIROLANCAMENTO,"
      " FK_ESTOQUELCTO1) values (991, 1, 'Saída da loja', 1, 'S', 931)",
      "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS, PRIMEIROLANCAMENTO,"
      " FK_ESTOQUELCTO1) values (992, 2, 'Entrada na loja', 1, 'E', 931)",
      "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS, PRIMEIROLANCAMENTO,"
      " FK_ESTOQUELCTO1) values (993, 3, 'Saída do depósito', 1, 'S', 932)",
      "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_EMPRESAS, PRIMEIROLANCAMENTO,"
      " FK_ESTOQUELCTO1) values (994, 4, 'Saída da filial', 2, 'S', 931)",
  });
  const struct {
    const char* Estoque;  // typed
    const char* Coluna;
    std::vector<std::string> Oferecidas;
  } Casos[] = {
      {"91", "Fk_OpFisicaEstoqueSaida", {"1"}},
      {"91", "FK_OpFisicaEstoqueEntrada", {"2"}},
      {"92", "Fk_OpFisicaEstoqueSaida", {"3"}},
      {"92", "FK_OpFisicaEstoqueEntrada", {}},
      {"", "Fk_OpFisicaEstoqueSaida", {}},
  };
  auto Form = Mostra();
  Form->PageControl->SetActivePage(Form->Folha("Estoque"));
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Estoque) + " " + C.Coluna);
    auto& Estoque = dynamic_cast<TKvDbLookupComboBox&>(*Form->ControleDaColuna("FK_EstoquePadrao"));
    auto& Operacao = dynamic_cast<TKvDbLookupComboBox&>(*Form->ControleDaColuna(C.Coluna));
    Form->FocusControl(Estoque.Edit());
    Estoque.SelecionaTexto();
    if (*C.Estoque) Driver::Digita(C.Estoque);
    else Driver::Pressiona(Teclas::VK_DELETE);
    Operacao.ClickBtnConsulta();
    std::vector<std::string> Codigos;
    for (Operacao.Dados().First(); !Operacao.Dados().Eof(); Operacao.Dados().Next())
      Codigos.push_back(Operacao.Dados().FieldByName("CODIGOOPFISICAESTOQUE").AsString());
    Driver::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_EQ(Codigos, C.Oferecidas);
  }
}

}  // namespace
