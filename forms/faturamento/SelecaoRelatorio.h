#pragma once
// What the report selections share: the lookup boxes and date edits placed
// in rows, and the parameter lines of the report generator, each value
// written as the generator reads it.
#include <string>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"

// A check box in the current row.
TKvCheckBox* CaixaMarcacao(TForm& Form, TDisposicao& Disposicao, const char* Nome, const char* Caption, bool Marcada,
                           int Largura);
// The parameter line "Nome='S'" or "Nome='N'" as the box is checked.
std::string LinhaMarcacao(const char* Nome, const TKvCheckBox& Caixa);
// A lookup box of the catalogue in the current row.
TKvDbLookupComboBox* CaixaLookup(TForm& Form, TDisposicao& Disposicao, const std::string& Nome,
                                 const std::string& Caption, const std::string& Lookup, int Largura = 260);
// A read-only edit after the box in its row with the description of the
// box's row, or the text Vazio while the box is empty.
TEdit* DescricaoLookup(TForm& Form, TDisposicao& Disposicao, TKvDbLookupComboBox& Caixa, const std::string& Vazio);
// A lookup box with its description beside it (both above).
TKvDbLookupComboBox* CaixaComDescricao(TForm& Form, TDisposicao& Disposicao, const std::string& Nome,
                                       const std::string& Caption, const std::string& Lookup, int Largura,
                                       const std::string& Vazio);
// The "Configuração" box, required, of the layouts of a report group.
TKvDbLookupComboBox* CaixaConfiguracao(TForm& Form, TDisposicao& Disposicao, int Grupo);
// The "Configuração" box, required, of the layouts of one report type.
TKvDbLookupComboBox* CaixaConfiguracaoTipo(TForm& Form, TDisposicao& Disposicao, int Tipo);
// The "Nota Fiscal" box: the company's outgoing invoices of the series of
// the box Serie, of every series while it is empty.
TKvDbLookupComboBox* CaixaNotaFiscal(TForm& Form, TDisposicao& Disposicao, TKvDbLookupComboBox& Serie);
TKvEditDate* EditData(TForm& Form, TDisposicao& Disposicao, const std::string& Nome, const std::string& Caption);

// The key of the box's row, 0 when the box is empty.
int ChaveDaCaixa(TKvDbLookupComboBox& Caixa);
// The whole number the box's text holds; 0 when empty or not a number.
int CodigoDigitado(TKvDbLookupComboBox& Caixa);
// A code typed in a lookup box, checked before printing: a text that is
// not a whole number, or names no row of the box's lookup, is refused with a
// message naming the box's caption, the focus on the box. The text the box
// cleared or replaced on leaving it is the one checked; an empty box passes.
class TCodigoDigitado {
public:
  TCodigoDigitado(TKvDbLookupComboBox& Caixa, std::string Caption);
  bool Valido();

private:
  TKvDbLookupComboBox& FCaixa;
  std::string FCaption, FSubstituido;
};

// "Nome=" and the key in decimal, 0 for an empty box.
std::string LinhaChave(const std::string& Nome, TKvDbLookupComboBox& Caixa);
// The description of the box's row ("" for an empty box).
std::string DescricaoDaCaixa(TKvDbLookupComboBox& Caixa);
// "Nome=" and the date as 'dd.mm.yyyy' (or the pattern given), the empty
// date for an empty edit.
std::string LinhaData(const std::string& Nome, const TKvCustomEditDate& Edit,
                      const std::string& Formato = "dd.mm.yyyy");
// A text as an SQL literal, its single quotes doubled.
std::string TextoSql(const std::string& Texto);
// "iFK_Empresas=" and the key of the current company.
std::string LinhaEmpresa();
// "iFK_GrupoEmpresas=" and the key of the current company group.
std::string LinhaGrupo();
// The label and the period's texts as shown ("Inicial a Final"), unless
// both edits are empty.
std::string PeriodoNoTitulo(const char* Rotulo, const TKvEditDate& Inicial, const TKvEditDate& Final);
// The cost-centre box editable only when the store appropriates its stock
// by cost centre.
void HabilitaCentroCustoLoja(TKvDbLookupComboBox& Caixa);
