// The voided NF-e number ranges of the company, browsed only, opened on the
// last one; the print button prints the current range's voiding.
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/data/Field.h"

// A const at namespace scope is private to its file by default; extern gives this one external
// linkage, so other files can open the screen by its definition.
extern const DefinicaoTela ConNFeInutilizadas;

namespace {

namespace CT = CamposTela;

// Prints from the dataset's current row, so it follows wherever the user moved in the list.
void ImprimeNFeInutilizada(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Tela.DataSet();
  // The order matters: emptiness is asked only of an open dataset, and the toolbar is asked to
  // update the current record only when there is one. A false answer from any step ends the click
  // without printing.
  if (!C.Active() || C.IsEmpty() || !Tela.Barra().AtualizaRegistroAtual()) return;
  // The series goes by its key, FK_SERIENOTA, and not by the CodSerieNota shown on the screen.
  ImprimeInutilizacao(&Tela, C.FieldByName("FK_SERIENOTA").AsInteger(), C.FieldByName("NOTAINICIAL").AsInteger(),
                      C.FieldByName("NOTAFINAL").AsInteger());
}

}  // namespace

// A consultation only: inclusion, deletion and change are off in the toolbar, while search and
// print remain.
extern const DefinicaoTela ConNFeInutilizadas{
    .Classe = "TConNFeInutilizadas",
    .Caption = "Consulta de Sequência de Numeração da NF-e Inutilizada",
    .Rotina = "AbreConNFeInutilizadas",
    .Argumentos = "",
    .Modulo = "DMConNotaSaida",
    .Provedor = "dspConNFeUnitilizada",
    .DataSet = "cdsConNFeUnitilizada",
    .Barra = {.Nome = "TBarNFeInutilizadas",
              .Inclui = false,
              .Exclui = false,
              .Altera = false,
              .CamposPesquisa = "NotaInicial|Nota Inicial;NotaFinal|Nota Final;CodSerieNota|Série da Nota;Ano|Ano;"
                                "Protocolo|Protocolo;",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "NotaInicial", .Caption = "Nota Inicial", .Tipo = TTipoCampo::Numero, .Digitos = 9},
               {.Campo = "NotaFinal", .Caption = "Nota Final", .Tipo = TTipoCampo::Numero, .Digitos = 9,
                .MesmaLinha = true},
               {.Campo = "CodSerieNota", .Caption = "Série", .Tipo = TTipoCampo::Numero, .Digitos = 4},
               {.Campo = "Ano", .Caption = "Ano", .Tipo = TTipoCampo::Numero, .Digitos = 4, .MesmaLinha = true},
               CT::Data("Data", "Data", true),
               CT::Texto("Protocolo", "Protocolo", 50, false, 30),
               CT::Memo("Justificativa", "Motivo da Inutilização", 100, 60)},
    .Colunas = {{.Campo = "NOTAINICIAL", .Titulo = "Nota Inicial", .Largura = 10},
                {.Campo = "NOTAFINAL", .Titulo = "Nota Final", .Largura = 10},
                {.Campo = "CODSERIENOTA", .Titulo = "Série", .Largura = 6},
                {.Campo = "ANO", .Titulo = "Ano", .Largura = 5},
                {.Campo = "PROTOCOLO", .Titulo = "Protocolo", .Largura = 20}},
    .Eventos = {{"TConNFeInutilizadas", "OnShow",
                 [](TTelaGenerica& Tela) {
                   TKvClientDataSet& C = Tela.DataSet();
                   // The order must be set before Last, which goes by it: the screen opens on the
                   // highest final number of the highest series, not on the latest date. With
                   // series 1 ending at 500 and series 2 ending at 40, it opens on series 2,
                   // number 40.
                   C.SetIndexFieldNames("CodSerieNota;NotaFinal");
                   C.Last();
                 }},
                {"BtnImprime", "OnClick", ImprimeNFeInutilizada}},
    // Every range read at once: the toolbar moves over the rows read.
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // The constant may be named inside its own initializer because the lambda reads it only when
      // the factory runs. The toolbar belongs to the built screen, so its setting can only follow
      // the constructor.
      auto* Tela = new TTelaGenerica(Dono, ConNFeInutilizadas);
      Tela->Barra().SetOtimizaSelect(false);
      return Tela;
    },
};
