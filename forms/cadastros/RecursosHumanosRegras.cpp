#include "forms/cadastros/RecursosHumanosRegras.h"

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

namespace RegrasRecursosHumanos {

DefinicaoEvento CopiaDescricao(std::string DataSet, std::string CampoChave, std::string Tabela,
                               std::string Coluna, std::string Destino) {
  return {DataSet, "BeforePost", [=](TTelaGenerica& Tela) {
            TKvClientDataSet& D = *Tela.DataSetPorNome(DataSet);
            const TField& Chave = D.FieldByName(CampoChave);
            TField& Descricao = D.FieldByName(Destino);
            if (Chave.IsNull()) return Descricao.Clear();
            Descricao.SetValue(ValorCampoPorPk(Tabela, Coluna, Chave.AsInteger()));
          }};
}

DefinicaoEvento PadraoDoItem(std::string DataSet, std::string Campo, int Valor) {
  return {DataSet, "AfterInsert",
          [=](TTelaGenerica& Tela) { Tela.DataSetPorNome(DataSet)->FieldByName(Campo).SetAsInteger(Valor); }};
}

}  // namespace RegrasRecursosHumanos
