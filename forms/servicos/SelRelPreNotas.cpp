// The pre-invoice report selection: the filters as the report's parameter
// lines, bound by the report generator as parameters of its select.
#include "forms/servicos/SelRelPreNotas.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/ui/Disposicao.h"

// Declared ahead because the constructor passes it to the base class, while the definition at the
// end needs the complete class for its factory. The extern keeps a const object at namespace scope
// from being local to this unit.
extern const DefinicaoTela SelRelPreNotas;

namespace {

constexpr int GrupoRelatorioPreNotas = 26;

// Places a lookup box with its description and sets its minimum for the select. Callers that leave
// Minimo out still set it, to 0, so the control's own default never applies.
TKvDbLookupComboBox* FiltroPreNotas(TForm& Tela, TDisposicao& D, const std::string& Nome, const std::string& Caption,
                                    const std::string& Lookup, const std::string& Vazio, int Minimo = 0) {
  TKvDbLookupComboBox* Caixa = CaixaComDescricao(Tela, D, Nome, Caption, Lookup, 120, Vazio);
  Caixa->AtribuiMinimoParaSelect(Minimo);
  return Caixa;
}

}  // namespace

TSelRelPreNotas::TSelRelPreNotas(TComponent* Dono) : TSelecaoRelatorioTela(Dono, SelRelPreNotas) {
  TDisposicao& D = Disposicao();
  DBLCBCliente = FiltroPreNotas(*this, D, "DBLCBCliente", "Cliente", "ClientesContrato", "Todos os Clientes", 2);
  DBLCBPreNotaInicial =
      FiltroPreNotas(*this, D, "DBLCBPreNotaInicial", "Pré Nota Inicial", "PreNotasEmissao", "Todos os Contratos");
  DBLCBPreNotaFinal =
      FiltroPreNotas(*this, D, "DBLCBPreNotaFinal", "Pré Nota Final", "PreNotasEmissao", "Todos os Contratos");
  // Both boxes read the same lookup, so the first is set to the beginning of the table and the
  // last to its end.
  DBLCBPreNotaInicial->AbreTabelaEofBof = atBof;
  DBLCBPreNotaFinal->AbreTabelaEofBof = atEof;
  // Only the two ends of the code range are marked required here; the other filters may stay
  // empty.
  for (TKvDbLookupComboBox* Caixa : {DBLCBPreNotaInicial, DBLCBPreNotaFinal}) Caixa->Kovra()->SetObrigatorio(true);
  DBLCConfiguracao = CaixaConfiguracao(*this, D, GrupoRelatorioPreNotas);
  DbLCBProduto = FiltroPreNotas(*this, D, "DbLCBProduto", "Produto", "GradeProdutosContrato", "Todos os Produtos", 3);
  DBLCBGrupoObjetos = FiltroPreNotas(*this, D, "DBLCBGrupoObjetos", "Grupo de Objetos de Locação",
                                     "GruposObjetosContrato", "Todos os Grupos de Objetos de Locação");
  D.Linha();
  EDEmissaoInicial = EditData(*this, D, "EDEmissaoInicial", "Data Emissão Inicial");
  EDEmissaoFinal = EditData(*this, D, "EDEmissaoFinal", "Final");
  Termina();
}

// Each entry is one "name=value" line, so a first code of 15 gives "iCodigoInicial=15". The names
// are what ties a line to the select's parameter, so renaming one means changing the report's SQL
// too.
std::vector<std::string> TSelRelPreNotas::Linhas() {
  return {LinhaEmpresa(),
          "iCodigoInicial=" + std::to_string(CodigoDigitado(*DBLCBPreNotaInicial)),
          "iCodigoFinal=" + std::to_string(CodigoDigitado(*DBLCBPreNotaFinal)),
          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
          LinhaChave("iFK_Entidades", *DBLCBCliente),
          LinhaChave("iFK_GradeProduto", *DbLCBProduto),
          LinhaChave("iFK_GruposObjetos", *DBLCBGrupoObjetos)};
}

std::string TSelRelPreNotas::Titulo() {
  return "Pré Notas" + PeriodoNoTitulo(" Emissão: ", *EDEmissaoInicial, *EDEmissaoFinal);
}

void AbreSelRelPreNotas(TComponent* Dono) {
  TSelRelPreNotas Tela(Dono);
  // When Abre refuses, the function returns before anything is shown, and the screen on the stack
  // is destroyed with it.
  if (!Tela.Abre(0)) return;
  ExibeModal(Tela);
}

// Fabrica returns a heap object that its caller must own, while Abertura goes through the function
// above, whose screen lives only for the call.
extern const DefinicaoTela SelRelPreNotas{
    .Classe = "TSelRelPreNotas",
    .Caption = "Selecão para Relatório de Contratos",
    .Rotina = "AbreSelRelPreNotas",
    .Argumentos = "",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelRelPreNotas(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreSelRelPreNotas(Dono);
          return 0;
        },
};
