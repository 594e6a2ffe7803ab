// The session checks a nested row's master by the link of the detail
// query's definition (LigacaoDoDetalhe): in every provider that writes, the
// module built from the definition links each such level through the same
// detail column, a column of its table, to the master's key.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/base/Texto.h"
#include "platform/db/Provider.h"
#include "platform/db/Query.h"
#include "platform/os/Programa.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/LinhasGravadas.h"
#include "server/core/ModuloGenerico.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

const DefinicaoQuery* QueryDe(const DefinicaoModulo& Modulo, std::string_view Nome) {
  for (const DefinicaoQuery& Q : Modulo.Queries)
    if (Utf8::IguaisSemCaixa(Q.Nome, Nome)) return &Q;
  return nullptr;
}

const DefinicaoAtualizacao* AtualizacaoDe(const DefinicaoModulo& Modulo, const DefinicaoQuery& Q) {
  for (const DefinicaoAtualizacao& A : Modulo.Atualizacoes)
    if (!Q.Atualizacao.empty() && Utf8::IguaisSemCaixa(A.Nome, Q.Atualizacao)) return &A;
  return nullptr;
}

// The detail levels under the query Mestre of the data module Modulo; Ligados
// counts those the session follows to their master.
void ConfereDetalhes(TKvDataBase& Banco, const DefinicaoModulo& Modulo, const DefinicaoQuery& Mestre,
                     TKvDataSet& DataSet, int& Ligados) {
  for (TKvCustomQuery* Detalhe : DataSet.Detalhes()) {
    SCOPED_TRACE(Detalhe->Name());
    const DefinicaoQuery* Q = QueryDe(Modulo, Detalhe->Name());
    ASSERT_TRUE(Q);
    if (const std::string Ligacao = LigacaoDoDetalhe(Modulo, *Q); !Ligacao.empty()) {
      std::vector<std::string> CamposMestre, CamposDetalhe;
      Detalhe->PegaCamposLigacao(CamposMestre, CamposDetalhe);
      ASSERT_FALSE(CamposMestre.empty());
      ASSERT_FALSE(CamposDetalhe.empty());
      EXPECT_TRUE(Utf8::IguaisSemCaixa(CamposDetalhe[0], Ligacao)) << CamposDetalhe[0] << " " << Ligacao;
      const std::string Chave = AtualizacaoDe(Modulo, Mestre)->Chave;
      EXPECT_TRUE(Utf8::IguaisSemCaixa(CamposMestre[0], Chave)) << CamposMestre[0] << " " << Chave;
      TKvQuery Coluna;
      Coluna.SetDatabase(&Banco);
      Coluna.SetSQLText("select " + Ligacao + " from " + AtualizacaoDe(Modulo, *Q)->Tabela);
      EXPECT_NO_THROW(Coluna.Prepare());
      ++Ligados;
    }
    ConfereDetalhes(Banco, Modulo, *Q, *Detalhe, Ligados);
  }
}

void ConfereProvedores(TKvDataBase& Banco, const DefinicaoModulo& Modulo, TModuloGenerico& Construido, int& Ligados) {
  for (const DefinicaoProvedor& P : Modulo.Provedores) {
    if (P.SomenteLeitura || P.Papel == TPapelProvedor::AlteraSenha) continue;
    const DefinicaoQuery* Q = QueryDe(Modulo, P.DataSet);
    if (!Q) continue;  // a procedure
    SCOPED_TRACE(P.Nome);
    ConfereDetalhes(Banco, Modulo, *Q, *Construido.ProviderByName(P.Nome).DataSet(), Ligados);
  }
  for (const DefinicaoModulo& D : Modulo.DataModules) ConfereProvedores(Banco, D, Construido, Ligados);
}

TEST(LigacoesNinhos, CadaNivelGravadoLigaAChaveDoMestre) {
  TBancoTeste B(BancoModelo());
  const std::string Ini = PastaDoPrograma() + "LigacoesNinhos.ini";
  std::ofstream(Ini) << "[Server]\n[Correio]\nServerName=" << BancoModelo()
                     << "\n[Tabelas]\nServerName=" << BancoModelo() << "\n";
  DefineArquivoIniServidor("LigacoesNinhos.ini");
  int Ligados = 0;
  for (const DefinicaoModulo* D : CatalogoModulos().Definicoes()) {
    SCOPED_TRACE(D->Classe);
    TModuloGenerico Modulo(*D);
    Modulo.AtribuiBancoPadrao(&B.Banco);
    Modulo.PreparaComandos();
    ConfereProvedores(B.Banco, *D, Modulo, Ligados);
  }
  std::remove(Ini.c_str());
  RecordProperty("NiveisLigados", Ligados);
  EXPECT_GT(Ligados, 100);
}

}  // namespace
