/*
 * Answers questions that depend on the selected company's settings or on this workstation's
 * settings file, and checks product codes and addresses typed in forms. Company parameters come
 * through CampoConfiguracaoLoja, workstation choices through the ini routines, and the rest from
 * queries and the shared data module. CarregaMascaraProduto leaves the number of mask levels in
 * NiveisMascara, which ValidaCodigoProduto reads later, so the mask has to be loaded first. The
 * two product code checks show their own message before they return false.
 */
#include "Lib/core/LibFuncoesLoja.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/produtos/CodigoProduto.h"

namespace {

// The levels of the mask last loaded by CarregaMascaraProduto.
int NiveisMascara = 0;

// An empty text counts as blank too, since nothing other than a blank is found in it.
bool SoBrancos(std::string_view Texto) { return Texto.find_first_not_of(' ') == std::string_view::npos; }

// "01.02" gives two levels. An empty code still gives one empty level, because the loop runs once
// before it tests, and a final "." adds no level after it.
std::vector<std::string> Niveis(const std::string& Codigo) {
  std::vector<std::string> Partes;
  std::string Resto = Codigo;
  do Partes.push_back(SeparaToken(Resto, '.'));
  while (!Resto.empty());
  return Partes;
}

// An empty field name reads as an empty text, which lets callers leave out fields that their row
// does not have.
std::string TextoCampo(const TClientDataSet& DataSet, const std::string& Campo) {
  return Campo.empty() ? std::string() : DataSet.FieldByName(Campo).AsString();
}

void GravaCampo(TClientDataSet& DataSet, const std::string& Campo, const TValor& Valor) {
  if (!Campo.empty()) DataSet.FieldByName(Campo).SetValue(Valor);
}

}  // namespace

TDateTime DataFaturamentoAtual() {
  if (CampoConfiguracaoLoja("ControlaDataFaturamento").AsString() == "S")
    return CampoConfiguracaoLoja("DataFaturamento").AsDateTime();
  return Date();
}

void RecarregaConfiguracaoLoja() { DMKovraLoja()->cdsConfiguracaoLoja.Reabre(); }

void CarregaMascaraProduto(bool& TamanhoVariavelUltimoNivel, std::string& Mascara) {
  const TKvAmbiente& Ambiente = KvAmbiente();
  auto Q = ConsultaTela("Sistema.MascaraProduto");
  Q->Params.ParamByName("Empresa").Value = TValor::Inteiro32(Ambiente.PkEmpresa());
  Q->Params.ParamByName("Grupo").Value = TValor::Inteiro32(Ambiente.PkGrupoEmpresas);
  Q->Abre();
  std::vector<TNivelMascaraProduto> Lista;
  for (Q->First(); !Q->Eof(); Q->Next())
    Lista.push_back({Q->FieldByName("Codigo").AsInteger(), Q->FieldByName("Tamanho").AsInteger(),
                     Q->FieldByName("AlfaNumerico").AsString()});
  // Back to the first row, because the loop ended past the last one and the flag for the variable
  // last level is read from a row.
  Q->First();
  TamanhoVariavelUltimoNivel = !Q->IsEmpty() && Q->FieldByName("TamanhoVariavelUltimoNivel").AsString() == "S";
  // Remembered for ValidaCodigoProduto, and replaced by each new load, so the check follows the
  // mask loaded last.
  NiveisMascara = static_cast<int>(Lista.size());
  Mascara = std::string(20, 'N');
  MontaMascaraProduto(Lista, Mascara);
}

bool ValidaCodigoProduto(const std::string& Codigo, bool TamanhoVariavel) {
  // A mask of one level has nothing to compare. This also accepts every code while no mask has
  // been loaded, when the count is still zero.
  if (NiveisMascara < 2) return true;
  const std::vector<std::string> Partes = Niveis(Codigo);
  bool HouveBranco = false, UsouVariavel = false;
  for (size_t I = 0; I < Partes.size() && I < 10; ++I) {
    // When this level and all those after it are blank, the code simply ends here and is accepted:
    // "01.02.  " stops at the third level. A wholly blank code is accepted in the same way.
    bool RestoBranco = true;
    for (size_t J = I; J < Partes.size() && RestoBranco; ++J) RestoBranco = SoBrancos(Partes[J]);
    if (RestoBranco) return true;
    const std::string& Nivel = Partes[I];
    // A blank level reached here has something typed after it. It is only noted, and the filled
    // level that follows decides.
    if (SoBrancos(Nivel)) {
      HouveBranco = true;
      continue;
    }
    const size_t Branco = Nivel.find(' ');
    // A level without blanks is complete, unless a blank level came before it: in "01.  .03" the
    // "03" goes on to the refusal below.
    if (!HouveBranco && Branco == std::string::npos) continue;
    // A shorter level: only one, and nothing after its first blank.
    if (TamanhoVariavel && !UsouVariavel && Branco != std::string::npos &&
        SoBrancos(std::string_view(Nivel).substr(Branco))) {
      UsouVariavel = true;
      continue;
    }
    Mensagem("Codigo inválido para o Produto.", 1);
    return false;
  }
  return true;
}

// Only a code whose second level is started needs the lookup, so a code without "." or with a
// blank right after the first "." passes at once. No parameter is set here: Query must arrive
// ready to be reopened for this code.
bool ValidaNivelAnteriorProduto(TKvClientDataSet& Query, const std::string& Codigo) {
  const size_t Ponto = Codigo.find('.');
  if (Ponto == std::string::npos || (Ponto + 1 < Codigo.size() && Codigo[Ponto + 1] == ' ')) return true;
  Query.Reabre();
  if (Query.FieldByName("Result").AsInteger() != 0) return true;
  // A code made only of separators has no level typed, so a lookup without result is no error for
  // it.
  if (Codigo.find_first_not_of('.') == std::string::npos) return true;
  Mensagem("Erro na configuração da Familia do Produto. Nível anterior não cadastrado.", 1);
  return false;
}

std::string NovoCodigoProdutoAutomatico() {
  char Texto[16];
  // Number 42 gives "A000042". Numbers above six digits are not cut, they only make the code
  // longer, and the buffer has room for the longest int.
  std::snprintf(Texto, sizeof Texto, "A%06d", LeGenerator("G_CodigoProduto"));
  return Texto;
}

TDateTime SomaPrazoEntrega(int Dias, TDateTime Data) {
  // Without the business day setting the term is plain calendar days, and a negative Dias goes
  // back.
  if (CampoConfiguracaoLoja("PrazoEntregaEmDiasUteis").AsString() != "S") return Data + Dias;
  int PkEstado = 0, CodigoMunicipio = 0;
  LocalEmpresa(KvAmbiente().PkEmpresa(), PkEstado, CodigoMunicipio);
  // Each step moves one day and then on to a business day, so days off are not counted. If
  // Saturday and Sunday are days off, Friday plus 2 goes to Monday, then Tuesday. With Dias zero
  // the loop does not run and Data comes back as it is, even on a day off.
  for (int I = 0; I < std::abs(Dias); ++I)
    if (Dias > 0) {
      Data += 1;
      ProximoDiaUtilLocal(Data, "N", "N", PkEstado, CodigoMunicipio);
    } else {
      Data -= 1;
      DiaUtilAnteriorLocal(Data, "N", "N", PkEstado, CodigoMunicipio);
    }
  return Data;
}

// A field without a name and a null ComboEstado count as empty, so only what the form really has
// is looked at. Texts of blanks are empty too.
bool EnderecoVazio(const TClientDataSet& DataSet, const std::string& CampoEndereco, const std::string& CampoBairro,
                   const std::string& CampoCidade, TComponent* ComboEstado) {
  std::string Estado;
  if (ComboEstado) LePropriedadeTexto(ComboEstado, "Text", Estado);
  return Utf8::Apara(TextoCampo(DataSet, CampoEndereco)).empty() &&
         Utf8::Apara(TextoCampo(DataSet, CampoBairro)).empty() &&
         Utf8::Apara(TextoCampo(DataSet, CampoCidade)).empty() && Utf8::Apara(Estado).empty();
}

void PreencheEnderecoCep(const std::string& Cep, TClientDataSet& DataSet, const std::string& CampoEndereco,
                         const std::string& CampoBairro, const std::string& CampoCidade,
                         const std::string& CampoCodigoIbge, TComponent* ComboEstado) {
  std::string Codigo;
  // The search takes the code without its hyphen: "12345-678" is looked up as "12345678".
  for (char C : Cep)
    if (C != '-') Codigo += C;
  if (Utf8::Apara(Codigo).empty()) return;
  // Fields can be written only while the row is being edited or inserted. In any other state
  // nothing is asked or searched.
  if (DataSet.State() != TDataSetState::dsEdit && DataSet.State() != TDataSetState::dsInsert) return;
  // The question is put only when part of an address is already there, because the search result
  // replaces it.
  if (!EnderecoVazio(DataSet, CampoEndereco, CampoBairro, CampoCidade, ComboEstado) &&
      Mensagem("Endereço já informado. Refaz Pesquisa ?", 3) != mrYes)
    return;
  TDMKovraLoja& Loja = *DMKovraLoja();
  // The row is changed only after a successful search with a result, so an unknown code leaves the
  // typed address alone.
  if (!Loja.PesquisaCep(Codigo) || Loja.cdsCorreio.IsEmpty()) return;
  TKvClientDataSet& Correio = Loja.cdsCorreio;
  GravaCampo(DataSet, CampoEndereco,
             TValor::Texto(Correio.FieldByName("sTipo").AsString() + " " + Correio.FieldByName("sLogradouro").AsString()));
  GravaCampo(DataSet, CampoBairro, TValor::Texto(Correio.FieldByName("sBairro").AsString()));
  GravaCampo(DataSet, CampoCidade, TValor::Texto(Correio.FieldByName("sCidade").AsString()));
  const int Ibge = Correio.FieldByName("iCodigoIbge").AsInteger();
  // A zero code is not written, and the field keeps the value it had.
  if (Ibge != 0) GravaCampo(DataSet, CampoCodigoIbge, TValor::Inteiro32(Ibge));
  if (ComboEstado) GravaPropriedadeTexto(ComboEstado, "Text", Correio.FieldByName("sUF").AsString());
}

void AjustaCaptionsPedido(TLabel* Referencia, TLabel* Observacao, TLabel* LocalExpedicao) {
  const struct {
    TLabel* Rotulo;
    const char* Parametro;
  } Rotulos[] = {{Referencia, "CaptionReferencia"},
                 {Observacao, "CaptionObservacao"},
                 {LocalExpedicao, "CaptionLocalExpedicao"}};
  for (const auto& R : Rotulos) {
    const std::string Caption = CampoConfiguracaoLoja(R.Parametro).AsString();
    // A blank parameter keeps the caption given by the form, and a null label is passed over, so a
    // form may lack some of the three.
    if (R.Rotulo && !Utf8::Apara(Caption).empty()) R.Rotulo->SetCaption(Caption);
  }
}

bool TabelaDinamicaEmUso(const std::string& NomeInterno) {
  TKvClientDataSet& Tabelas = DMKovraLoja()->cdsTabelasDinamicas;
  // Reopened at each call, so that the answer does not come from rows read earlier. A name that is
  // not found counts as not in use.
  Tabelas.Reabre();
  if (!Tabelas.Locate("NomeInterno", {TValor::Texto(NomeInterno)}, 0)) return false;
  return Tabelas.FieldByName("EmUso").AsString() == "S";
}

// Without a blank, find gives npos and the whole text comes back. A text that starts with a blank
// gives an empty word.
std::string PrimeiraPalavra(const std::string& Texto) { return Texto.substr(0, Texto.find(' ')); }

int LeCaixaSelecionado() { return LeIniInteiro("Client", "CaixaSelecionado", 0); }

void GravaCaixaSelecionado(int Caixa) { GravaIniInteiro("Client", "CaixaSelecionado", Caixa); }

int LeSerieNota() {
  const int Serie = LeIniInteiro("Client", "SerieNota", 0);
  // Zero stands for no choice at this workstation, whether the key is missing or holds 0, and the
  // company's series is used.
  return Serie != 0 ? Serie : CampoConfiguracaoLoja("FK_SerieNotaCaixa").AsInteger();
}

int LeConfigPedido() { return LeIniInteiro("Client", "ConfigPedido", 0); }

int LeConfigOrcamento() { return LeIniInteiro("Client", "ConfigOrcamento", 0); }

int LeTabelaPreco() {
  // The first company table is the default for a missing key only. A key that holds 0, or a first
  // table of 0, leads to the second table.
  const int Tabela = LeIniInteiro("Client", "TabelaPreco", CampoConfiguracaoLoja("FK_TabelaPrecoVenda1").AsInteger());
  return Tabela != 0 ? Tabela : CampoConfiguracaoLoja("FK_TabelaPrecoVenda2").AsInteger();
}

TDecimal FatorUnidadeEstoque(int Unidade, int UnidadeEstoque, int Grade) {
  // Missing or equal units need no query. The empty TDecimal is the zero that tells the caller
  // there is no factor to apply.
  if (Unidade == 0 || UnidadeEstoque == 0 || Unidade == UnidadeEstoque) return {};
  auto Q = ConsultaTela("Faturamento.FatorConversaoUnidade");
  Q->Params.ParamByName("UNIDADE").Value = TValor::Inteiro32(Unidade);
  Q->Params.ParamByName("ESTOQUE").Value = TValor::Inteiro32(UnidadeEstoque);
  Q->Params.ParamByName("GRADE").Value = TValor::Inteiro32(Grade);
  Q->Abre();
  return Q->IsEmpty() ? TDecimal() : Q->FieldByName("NFATOR").AsBCD();
}
