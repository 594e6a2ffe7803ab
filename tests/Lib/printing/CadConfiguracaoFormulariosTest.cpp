// The server module of the form layout editors: the layouts of a company,
// mode and document kind with their nested rows, the supervisors' right to
// change and delete them, and the copy of a layout to a company.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "SessaoGerador.h"
#include "platform/data/Field.h"
#include "platform/net/Protocolo.h"
#include "server/core/SessaoServidor.h"

namespace {

constexpr const char* ApenasSupervisores = "Apenas Usuários Supervisores podem executar esta operação";

// Company 2 of the same group; on company 1, kind 4: text layouts 100 (code
// 5, an area with a catalogue field, a user-defined field and a fixed text,
// a filter) and 101 (code 7), the graphic layout 102 (code 2, a picture);
// company 2's text layout 103 (code 1).
void PreparaLayouts(TSessaoGerador& Sessao) {
  Sessao.Executa(
      {"insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS, "
       "SIMPLESNACIONAL)"
       " values (2, 2, 'Filial', 'Filial', 1, 'N')",
       "insert into CAMPOSFORMULARIODISPONIVEIS (PK, FK_BASEUSUARIO, "
       "FK_TABELASDISPONIVEIS, FK_TIPOCAMPO,"
       " NOMEEXTERNO, NOMEINTERNO) values (90001, null, 1, 2, 'Valor Teste', "
       "'NOTAFISCALSAIDA.TOTALNOTASAIDA')",
       "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_TIPOCAMPO, CODIGO, "
       "CRIA, DESCRICAO, NOMECAMPO)"
       " values (90002, 3, 1, 90002, 'S', 'Obs Teste', 'OBSTESTE')",
       "insert into IMAGENS (PK, CODIGO, DESCRICAO) values (90003, 1, 'Logo')",
       "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, "
       "FK_FINALIDADEFORMULARIO, CODIGO, DESCRICAO, GRAFICO,"
       " TAMANHOFORMULARIO) values (100, 1, 4, 5, 'Nota texto', 'N', 66)",
       "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, "
       "FK_FINALIDADEFORMULARIO, CODIGO, DESCRICAO, GRAFICO,"
       " FK_CONFIGURACAOFORMULARIOS) values (101, 1, 4, 7, 'Nota texto 2', "
       "'N', 100)",
       "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, "
       "FK_FINALIDADEFORMULARIO, CODIGO, DESCRICAO, GRAFICO)"
       " values (102, 1, 4, 2, 'Nota grafica', 'S')",
       "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, "
       "FK_FINALIDADEFORMULARIO, CODIGO, DESCRICAO, GRAFICO)"
       " values (103, 2, 4, 1, 'Nota filial', 'N')",
       "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, "
       "FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL,"
       " QUANTIDADELINHAS) values (200, 100, 2, 20, 40, 21)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, "
       "FK_CAMPOSFORMULARIODISPONIVEIS, LINHA,"
       " COLUNA) values (300, 200, 90001, 1, 10)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, "
       "FK_CAMPOSMD, LINHA, COLUNA)"
       " values (301, 200, 90002, 1, 30)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, "
       "TEXTOFIXO, LINHA, COLUNA)"
       " values (302, 200, 'Total:', 1, 2)",
       "insert into FILTROSLOOPFORMULARIOS (PK, FK_LOOPFORMULARIOS, "
       "FK_TABELASDISPONIVEIS, FILTRO)"
       " values (400, 200, 50, 'QUANTIDADEITEM > 0')",
       "insert into IMAGENSFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, "
       "FK_IMAGENS, FK_TIPOIMAGEM, TOPO, ESQUERDA,"
       " COR) values (500, 102, 90003, 1, 10, 20, 'clBlack')",
       "insert into IMAGENSFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, "
       "FK_TIPOIMAGEM, TOPO, ESQUERDA, COR)"
       " values (501, 100, 3, 5, 5, 'clRed')"});
  // The next keys are 5000 and on.
  std::vector<std::string> Sequencias;
  for (const char* Tabela : {"CONFIGURACAOFORMULARIOS", "LOOPFORMULARIOS", "CAMPOSFORMULARIOSELECIONADOS",
                             "FILTROSLOOPFORMULARIOS", "IMAGENSFORMULARIOS"})
    Sequencias.push_back(std::string("alter sequence G_") + Tabela + " restart with 4999");
  Sessao.Executa(Sequencias);
}

class ConexaoFormularios {
 public:
  ConexaoFormularios() {
    Sh.ParentConnection = &DMClient()->SCGeralLoja;
    Sh.ChildName = "DMCadConfiguracaoFormularios";
  }

  // The layouts of the select kind on company 1, kind 4.
  std::unique_ptr<TKvClientDataSet> Layouts(int TipoSelect, const char* Grafico = "N", int Pk = 0, int Empresa = 1) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Sh;
    D->ProviderName = "dspCadConfiguracaoFormularios";
    D->FetchParams();
    D->Params.ParamByName("TipoSelect").Value = TValor::Inteiro32(TipoSelect);
    D->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(Empresa);
    D->Params.ParamByName("FormularioGrafico").Value = TValor::Texto(Grafico);
    D->Params.ParamByName("FK_FINALIDADEFORMULARIO").Value = TValor::Inteiro32(4);
    D->Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
    D->Open();
    return D;
  }

  // The copy's key, "" when no copy was made.
  std::string Copia(int Layout, int Empresa) {
    TKvClientDataSet D;
    D.RemoteServer = &Sh;
    D.ProviderName = "dspCopiaConfigFormularios";
    D.FetchParams();
    D.Params.ParamByName("IPKCONFIGFORMULARIO").Value = TValor::Inteiro32(Layout);
    D.Params.ParamByName("IPKEMPRESADESTINO").Value = TValor::Inteiro32(Empresa);
    try {
      D.Open();
    } catch (const EErroServidor& E) {
      return E.what();
    }
    return D.IsEmpty() || D.FieldByName("IRESULT").IsNull() ? "" : D.FieldByName("IRESULT").AsString();
  }

  TKvSharedConnection Sh;
};

std::string Pks(TClientDataSet& D) {
  std::string Texto;
  for (D.First(); !D.Eof(); D.Next()) Texto += (Texto.empty() ? "" : ",") + D.FieldByName("PK").AsString();
  return Texto;
}

}  // namespace

// Each select kind sees only the text or graphic layouts of the company and
// kind asked for, their smallest and largest codes among them.
TEST(CadConfiguracaoFormularios, TipoSelectPorEmpresaModoEFinalidade) {
  TSessaoGerador Sessao;
  PreparaLayouts(Sessao);
  ConexaoFormularios C;
  struct Caso {
    int TipoSelect;
    const char* Grafico;
    int Pk;
    int Empresa;
    const char* Esperados;
  };
  for (const Caso& K :
       {Caso{1, "N", 0, 1, "100"}, Caso{2, "N", 0, 1, "101"}, Caso{1, "S", 0, 1, "102"}, Caso{4, "N", 0, 1, "100,101"},
        Caso{3, "N", 103, 1, ""}, Caso{3, "N", 102, 1, ""}, Caso{3, "N", 101, 1, "101"}, Caso{1, "N", 0, 2, "103"}}) {
    SCOPED_TRACE(std::to_string(K.TipoSelect) + K.Grafico + std::to_string(K.Pk) + "/" + std::to_string(K.Empresa));
    auto D = C.Layouts(K.TipoSelect, K.Grafico, K.Pk, K.Empresa);
    EXPECT_EQ(Pks(*D), K.Esperados);
  }
}

// The nested rows come with the names of their sources; a field whose
// catalogue or user-defined field is gone keeps its row without them.
TEST(CadConfiguracaoFormularios, CamposComNomesDasOrigens) {
  TSessaoGerador Sessao;
  PreparaLayouts(Sessao);
  ConexaoFormularios C;
  for (const bool Removidas : {false, true}) {
    SCOPED_TRACE(Removidas);
    if (Removidas)
      Sessao.Executa(
          {"delete from CAMPOSFORMULARIODISPONIVEIS where PK = 90001", "delete from CAMPOSMD where PK = 90002"});
    auto D = C.Layouts(3, "N", 100);
    TKvClientDataSet Loops, Campos, Filtros, Imagens;
    Loops.SetDataSetField(&D->FieldByName("QLoopFormularios"));
    Imagens.SetDataSetField(&D->FieldByName("QImagemFormularios"));
    Campos.SetDataSetField(&Loops.FieldByName("QCamposFormularioSelecionados"));
    Filtros.SetDataSetField(&Loops.FieldByName("qFiltrosLoopFormularios"));
    EXPECT_EQ(Pks(Campos), "300,301,302");
    ASSERT_TRUE(Campos.Locate("PK", {TValor::Inteiro32(300)}, 0));
    EXPECT_EQ(Campos.FieldByName("NOMEEXTERNO").AsString(), Removidas ? "" : "Valor Teste");
    EXPECT_EQ(Campos.FieldByName("FK_TIPOCAMPO").IsNull(), Removidas);
    ASSERT_TRUE(Campos.Locate("PK", {TValor::Inteiro32(301)}, 0));
    EXPECT_EQ(Campos.FieldByName("NOMEEXTERNOMD").AsString(), Removidas ? "" : "Obs Teste");
    EXPECT_EQ(Campos.FieldByName("FK_FINALIDADECAMPOSMD").IsNull(), Removidas);
    EXPECT_EQ(Filtros.FieldByName("FILTRO").AsString(), "QUANTIDADEITEM > 0");
    EXPECT_FALSE(Filtros.FieldByName("CAMINHO").IsNull());
    EXPECT_EQ(Imagens.FieldByName("DESCRICAOTIPOIMAGEM").AsString(), "Linha Horizontal");
    EXPECT_EQ(Imagens.FieldByName("COR").AsString(), "clRed");
  }
}

// A user who is not a supervisor may create a layout with its rows, but the
// server refuses that user's changes and deletions of a layout or of any of
// its rows, and new rows put into an existing layout; a supervisor's pass.
TEST(CadConfiguracaoFormularios, AlteracaoSoDeSupervisores) {
  for (const char* Usuario : {"ADMINISTRADOR", "COMUM"}) {
    SCOPED_TRACE(Usuario);
    TSessaoGerador Sessao(Usuario);
    PreparaLayouts(Sessao);
    ConexaoFormularios C;
    const std::string Recusa = std::string(Usuario) == "COMUM" ? ApenasSupervisores : "";
    struct Caso {
      const char* Nome;
      std::function<void(TKvClientDataSet& Layout, TKvClientDataSet& Loops, TKvClientDataSet& Campos)> Muda;
    };
    const Caso Casos[] = {
        {"descricao",
         [](TKvClientDataSet& L, TKvClientDataSet&, TKvClientDataSet&) {
           L.Edit();
           L.FieldByName("DESCRICAO").SetAsString("Outra");
           L.Post();
         }},
        {"campo",
         [](TKvClientDataSet&, TKvClientDataSet&, TKvClientDataSet& Campos) {
           Campos.Edit();
           Campos.FieldByName("COLUNA").SetAsInteger(11);
           Campos.Post();
         }},
        {"nova area",
         [](TKvClientDataSet&, TKvClientDataSet& Loops, TKvClientDataSet&) {
           Loops.Append();
           Loops.FieldByName("PK").SetAsInteger(6000);
           Loops.FieldByName("FK_CONFIGURACAOFORMULARIOS").SetAsInteger(100);
           Loops.FieldByName("FK_TIPOLOOP").SetAsInteger(1);
           Loops.Post();
         }},
        {"exclusao", [](TKvClientDataSet& L, TKvClientDataSet&, TKvClientDataSet&) { L.Delete(); }},
    };
    for (const Caso& K : Casos) {
      SCOPED_TRACE(K.Nome);
      // Layout 100 is the follow-on of 101, which is deleted.
      const int Layout = std::string(K.Nome) == "exclusao" ? 101 : 100;
      auto D = C.Layouts(3, "N", Layout);
      TKvClientDataSet Loops, Campos;
      Loops.SetDataSetField(&D->FieldByName("QLoopFormularios"));
      Campos.SetDataSetField(&Loops.FieldByName("QCamposFormularioSelecionados"));
      K.Muda(*D, Loops, Campos);
      EXPECT_EQ(Aplica(*D), Recusa);
      if (!Recusa.empty()) continue;
      EXPECT_EQ(Sessao.Linhas("select count(*) from CONFIGURACAOFORMULARIOS where PK = " + std::to_string(Layout))
                    .at(0)
                    .at(0),
                std::string(K.Nome) == "exclusao" ? "0" : "1");
    }
    if (!Recusa.empty()) {
      EXPECT_EQ(Sessao
                    .Linhas("select DESCRICAO from CONFIGURACAOFORMULARIOS "
                            "where PK = 100")
                    .at(0)
                    .at(0),
                "Nota texto");
    }

    // A new layout with an area and a field; and, from a user who is not a
    // supervisor, one whose area claims another layout.
    for (const int Dono : {0, 101}) {
      SCOPED_TRACE(Dono);
      if (Dono && Recusa.empty()) continue;
      auto D = C.Layouts(3, "N", -1);
      TKvClientDataSet Loops, Campos;
      Loops.SetDataSetField(&D->FieldByName("QLoopFormularios"));
      Campos.SetDataSetField(&Loops.FieldByName("QCamposFormularioSelecionados"));
      const int Pk = Dono ? 7010 : 7000;
      D->Append();
      D->FieldByName("PK").SetAsInteger(Pk);
      D->FieldByName("FK_EMPRESAS").SetAsInteger(1);
      D->FieldByName("FK_FINALIDADEFORMULARIO").SetAsInteger(4);
      D->FieldByName("GRAFICO").SetAsString("N");
      D->Post();
      Loops.Append();
      Loops.FieldByName("PK").SetAsInteger(Pk + 1);
      Loops.FieldByName("FK_TIPOLOOP").SetAsInteger(1);
      if (Dono) Loops.FieldByName("FK_CONFIGURACAOFORMULARIOS").SetAsInteger(Dono);
      Loops.Post();
      Campos.Append();
      Campos.FieldByName("PK").SetAsInteger(Pk + 2);
      Campos.FieldByName("TEXTOFIXO").SetAsString("Nova");
      Campos.Post();
      EXPECT_EQ(Aplica(*D), Dono ? Recusa : "");
      EXPECT_EQ(Sessao
                    .Linhas("select count(*) from CAMPOSFORMULARIOSELECIONADOS "
                            "C join LOOPFORMULARIOS L"
                            " on L.PK = C.FK_LOOPFORMULARIOS where "
                            "L.FK_CONFIGURACAOFORMULARIOS = " +
                            std::to_string(Dono ? Dono : Pk))
                    .at(0)
                    .at(0),
                Dono ? "0" : "1");
    }
  }
}

// The copy carries the layout with its areas, fields, filters and pictures
// to the company, with the next code of that company's layouts of its kind
// and mode; the follow-on layout stays only within the company. A user copies
// only into the companies that user may use.
TEST(CadConfiguracaoFormularios, CopiaParaEmpresa) {
  {
    TSessaoGerador Sessao;
    PreparaLayouts(Sessao);
    ConexaoFormularios C;
    EXPECT_EQ(C.Copia(100, 2), "5000");
    EXPECT_EQ(Sessao.Linhas("select FK_EMPRESAS, CODIGO, DESCRICAO, GRAFICO, "
                            "TAMANHOFORMULARIO, "
                            "FK_FINALIDADEFORMULARIO from "
                            "CONFIGURACAOFORMULARIOS where PK = 5000"),
              (TLinhas{{"2", "2", "Nota texto", "N", "66.0", "4"}}));
    EXPECT_EQ(Sessao.Linhas("select L.FK_TIPOLOOP, L.LINHAINICIAL, L.LINHAFINAL, count(C.PK),"
                            " list(coalesce(C.TEXTOFIXO, C.FK_CAMPOSFORMULARIODISPONIVEIS, "
                            "C.FK_CAMPOSMD))"
                            " from LOOPFORMULARIOS L join CAMPOSFORMULARIOSELECIONADOS C on "
                            "C.FK_LOOPFORMULARIOS = L.PK"
                            " where L.FK_CONFIGURACAOFORMULARIOS = 5000 group by 1, 2, 3"),
              (TLinhas{{"2", "20.0", "40.0", "3", "90001,90002,Total:"}}));
    EXPECT_EQ(Sessao.Linhas("select F.FK_TABELASDISPONIVEIS, F.FILTRO from "
                            "FILTROSLOOPFORMULARIOS F join "
                            "LOOPFORMULARIOS L on L.PK = F.FK_LOOPFORMULARIOS "
                            "where L.FK_CONFIGURACAOFORMULARIOS = 5000"),
              (TLinhas{{"50", "QUANTIDADEITEM > 0"}}));
    EXPECT_EQ(Sessao.Linhas("select FK_TIPOIMAGEM, COR from IMAGENSFORMULARIOS "
                            "where FK_CONFIGURACAOFORMULARIOS = 5000"),
              (TLinhas{{"3", "clRed"}}));
    // Within the company: the next code, the follow-on layout kept.
    EXPECT_EQ(C.Copia(101, 1), "5001");
    EXPECT_EQ(Sessao.Linhas("select FK_EMPRESAS, CODIGO, FK_CONFIGURACAOFORMULARIOS "
                            "from CONFIGURACAOFORMULARIOS "
                            "where PK = 5001"),
              (TLinhas{{"1", "8", "100"}}));
    EXPECT_EQ(C.Copia(101, 2), "5002");
    EXPECT_EQ(Sessao.Linhas("select CODIGO, FK_CONFIGURACAOFORMULARIOS from "
                            "CONFIGURACAOFORMULARIOS where PK = 5002"),
              (TLinhas{{"3", "null"}}));
    EXPECT_EQ(C.Copia(999, 2), "");
    EXPECT_EQ(C.Copia(100, 9), MensagemAcessoNegadoEmpresa("9"));
  }
  TSessaoGerador Sessao("COMUM");
  PreparaLayouts(Sessao);
  ConexaoFormularios C;
  EXPECT_EQ(C.Copia(100, 2), MensagemAcessoNegadoEmpresa("2"));
  EXPECT_EQ(Sessao
                .Linhas("select count(*) from CONFIGURACAOFORMULARIOS where "
                        "FK_EMPRESAS = 2")
                .at(0)
                .at(0),
            "1");
  EXPECT_EQ(C.Copia(100, 1), "5000");
}
