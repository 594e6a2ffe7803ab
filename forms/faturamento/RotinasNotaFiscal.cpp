#include "forms/faturamento/RotinasNotaFiscal.h"

#include <map>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/RotinasNota.h"

namespace {

namespace RRN = RegrasRotinasNota;

// What the resolver reads while one message is being expanded.
struct TContextoMacros {
  TClientDataSet* Nota = nullptr;
  int FK_MotivoIsencaoIcms = 0;
  std::string UFDestinatario;
};
TContextoMacros& ContextoMacros() {
  static TContextoMacros Contexto;
  return Contexto;
}

// Macro names that answer the invoice field of that name (or the one given).
const std::map<std::string, std::string>& CamposDasMacros() {
  static const std::map<std::string, std::string> Campos = {
      {"VALOR_TOTAL_ITENS_ZFM", "TotalMercadorias"},
      {"VALOR_ICMS_ZFM", "ValorIcmsZFM"},
      {"VALOR_PIS_ZFM", "ValorPisZFM"},
      {"VALOR_COFINS_ZFM", "ValorCofinsZFM"},
      {"VALOR_PIS_SERVICO", "ValorPisServico"},
      {"VALOR_COFINS_SERVICO", "ValorCofinsServico"},
      {"VALOR_PIS_MERCADORIAS", "ValorPisMercadorias"},
      {"VALOR_COFINS_MERCADORIAS", "ValorCofinsMercadorias"},
      {"ALIQUOTAICMSSIMPLES", "AliquotaIcmsSimples"},
      {"VALORICMSSIMPLES", "ValorIcmsSimples"},
      {"VALORTOTALIMPOSTOS", "ValorTotalImpostos"},
      {"VALORICMSINTERESTUFDESTINO", "ValorIcmsInterestUFDestino"},
      {"VALORICMSINTERESTUFREMETENTE", "ValorIcmsInterestUFRemetente"},
      {"VALORFCPUFDESTINO", "ValorFcpUFDestino"},
      {"BASEFCPST", "BaseFcpSt"},
      {"VALORFCPST", "ValorFcpSt"},
  };
  return Campos;
}

// Calculated totals that only some invoice datasets carry.
const std::map<std::string, std::string>& CamposCalculadosDasMacros() {
  static const std::map<std::string, std::string> Campos = {
      {"VALOR_MAO_OBRA_BENEF", "CalcTotalMaoObraBenef"},
      {"VALOR_MATERIA_PRIMA_BENEF", "CalcTotalMatPrimaBenef"},
      {"VALOR_TOTAL_PRODUTOS", "CalcValorTotalProdutos"},
  };
  return Campos;
}

double Numero(const TClientDataSet& Nota, const char* Campo) { return Nota.FieldByName(Campo).AsFloat(); }

std::string UFEmpresa() {
  TKvClientDataSet& Estados = DMKovraLoja()->cdsEstados;
  if (!Estados.Active()) Estados.Abre();
  if (!Estados.Locate("Pk", {TValor::Inteiro32(KvAmbiente().PkEstadoEmpresa)}, 0)) return RRN::LiteralTexto("");
  return RRN::LiteralTexto(Estados.FieldByName("SiglaEstados").AsString());
}

std::string ValorMacro(const std::string& Nome, const TContextoMacros& Contexto) {
  const TClientDataSet& Nota = *Contexto.Nota;
  if (const auto Campo = CamposDasMacros().find(Nome); Campo != CamposDasMacros().end())
    return RRN::LiteralNumero(Nota.FieldByName(Campo->second).AsFloat());
  if (const auto Calc = CamposCalculadosDasMacros().find(Nome); Calc != CamposCalculadosDasMacros().end()) {
    const TField* Campo = Nota.FindField(Calc->second);
    return Campo ? RRN::LiteralNumero(Campo->AsFloat()) : "0";
  }
  if (Nome == "PERCENTUALTOTALIMPOSTOS")
    return RRN::LiteralPercentualImpostos(Numero(Nota, "ValorTotalImpostos"), Numero(Nota, "ValorServico"),
                                        Numero(Nota, "TotalMercadorias"), Numero(Nota, "ValorTotalDesconto"));
  if (Nome == "EMPRESAOPTANTESIMPLES") return RRN::LiteralTexto(CampoConfiguracaoLoja("SimplesNacional").AsString());
  if (Nome == "UFEMPRESA") return UFEmpresa();
  if (Nome == "UFDESTINATARIO") return RRN::LiteralTexto(Contexto.UFDestinatario);
  if (Nome == "CODIGOMOTIVOISENCAOICMS") return std::to_string(Contexto.FK_MotivoIsencaoIcms - 1);
  return RRN::LiteralTexto("");
}

std::string TextoCampo(const TClientDataSet& DataSet, const std::string& Campo) {
  const TField* F = DataSet.FindField(Campo);
  return F ? F->AsString() : std::string();
}

}  // namespace

std::string ResolveVariavelMacroNota(const std::string& Nome) {
  const TContextoMacros& Contexto = ContextoMacros();
  if (!Contexto.Nota) return RRN::LiteralTexto("");
  return ValorMacro(Utf8::Maiusculas(Utf8::Apara(Nome)), Contexto);
}

void ExpandeMacrosMensagemNota(TClientDataSet* Nota, int FK_MotivoIsencaoIcms, const std::string& UFDestinatario,
                               const std::string& Mensagem, std::string& Resultado) {
  Resultado.clear();
  if (!Nota) {
    ::Mensagem("Tabela de Notas Fiscais não informada.", 1);
    return;
  }
  TContextoMacros& Contexto = ContextoMacros();
  const TContextoMacros Anterior = Contexto;
  Contexto = {Nota, FK_MotivoIsencaoIcms, UFDestinatario};
  const TKvInterpretador Interpretador;
  RRN::TMacrosExpandidas Expandidas;
  try {
    Expandidas = RRN::ExpandeMacros(Mensagem, [&](const std::string& Expressao) {
      const std::string Valor = Interpretador.AvaliaComMetodo(Expressao, ResolveVariavelMacroNota);
      return TKvInterpretador::EhTextoEntreAspas(Valor) ? TKvInterpretador::TiraAspas(Valor) : Valor;
    });
  } catch (...) {
    Contexto = Anterior;
    throw;
  }
  Contexto = Anterior;
  Resultado = Expandidas.Texto;
  if (!Expandidas.FimEncontrado) ::Mensagem("Fim de macro não encontrado", 1);
}

void GeraAutenticacaoDigital(TClientDataSet& DataSet) {
  if (DataSet.IsEmpty()) return;
  const RRN::TDadosAutenticacao Dados{
      .PessoaJuridica = DataSet.FieldByName("PessoaJuridica").AsString() == "S",
      .Cnpj = DataSet.FieldByName("Cnpj").AsString(),
      .Cpf = DataSet.FieldByName("CPF").AsString(),
      .CodigoNota = DataSet.FieldByName("CodigoNota").AsLargeInt(),
      .TotalNota = DataSet.FieldByName("TotalNotaSaida").AsFloat(),
      .BaseIcms = DataSet.FieldByName("BaseIcms").AsFloat(),
      .TotalIcms = DataSet.FieldByName("TotalIcms").AsFloat(),
  };
  DataSet.Edit();
  DataSet.FieldByName("AutenticacaoDigital").SetAsString(RRN::AutenticacaoDigital(Dados));
  DataSet.Post();
}

// Models are named by their code, as the invoice form names the NF-e's.
bool VerificaSerieCaixaModelo22() {
  auto Serie = ConsultaTela("Faturamento.ModeloDaSeriePorPk");
  Serie->Params.ParamByName("Pk").Value = TValor::Inteiro32(LeSerieNota());
  Serie->Abre();
  return !Serie->IsEmpty() && Serie->FieldByName("Codigo").AsString() == "22";
}

bool ValidaCampoEnderecoEntrega(TClientDataSet& Endereco, const std::string& Campo) {
  if (Campo.empty()) return true;
  if (!RRN::CampoEnderecoVazio(Campo, TextoCampo(Endereco, Campo))) return true;
  const int Tipo = Endereco.FieldByName("FK_TipoEndereco").AsInteger();
  // The CNPJ belongs to delivery and pick-up addresses only.
  if (Utf8::Maiusculas(Campo) == "CNPJENTREGA" && Tipo != 4 && Tipo != 5) return true;
  if (!RRN::EnderecoIniciado([&](const std::string& Nome) { return TextoCampo(Endereco, Nome); }, Tipo)) return true;
  ::Mensagem("Campo Obrigatório se informado endereço.", 1);
  return false;
}

std::string ExpandeMensagemPadraoNota(TClientDataSet& Nota, const TClientDataSet* EnderecoFaturamento, int Mensagem) {
  if (Mensagem == 0) return {};
  const TValor Descricao = ValorCampoPorPk("MENSAGEMPADRAO", "DESCRICAO", Mensagem);
  if (Descricao.EhNulo()) return {};
  auto Q = ConsultaTela("Faturamento.MotivoIsencaoDoCliente");
  Q->Params.ParamByName("CLIENTE").Value = TValor::Inteiro32(Nota.FieldByName("FK_ENTIDADES").AsInteger());
  Q->Abre();
  const int Motivo = Q->IsEmpty() ? 0 : Q->FieldByName("FK_MOTIVOISENCAOICMS").AsInteger();
  const bool ComEndereco = EnderecoFaturamento && EnderecoFaturamento->Active() && !EnderecoFaturamento->IsEmpty();
  std::string Texto;
  ExpandeMacrosMensagemNota(&Nota, Motivo, ComEndereco ? EnderecoFaturamento->FieldByName("UF").AsString() : "",
                            Descricao.ComoTexto(), Texto);
  return Texto;
}

void CriaSeletorMensagemFiscal(TTelaGenerica& T, std::function<void(int Chave)> Inclui) {
  auto* Calculada = dynamic_cast<TControl*>(T.FindComponent("EdBMensagemCalculada"));
  if (!Calculada) return;
  TWinControl* Pagina = Calculada->Parent();
  const int Esquerda = Calculada->Left() + Calculada->Width() + 16, Topo = Calculada->Top();
  auto* Rotulo = new TLabel(&T);
  Rotulo->SetParent(Pagina);
  Rotulo->SetCaption("Mensagem Fiscal");
  Rotulo->SetBounds(Esquerda, Topo + 3, 96, 13);
  auto* Picker = new TKvDbLookupComboBox(&T);
  Picker->SetName("DbLCBObservacaoFiscal");
  Picker->SetParent(Pagina);
  Picker->SetBounds(Esquerda + 100, Topo, 70, 24);
  ConfiguraLookup(*Picker, ProcuraLookup("MensagemNotaFiscal"));
  auto* Descricao = new TEdit(&T);
  Descricao->SetName("EdBObservacaoFiscal");
  Descricao->SetParent(Pagina);
  Descricao->SetReadOnly(true);
  Descricao->SetTabStop(false);
  Descricao->SetBounds(Picker->Left() + Picker->Width() + 6, Topo, 250, 21);
  Picker->AtribuiEditAssociado(Descricao);
  Rotulo->SetFocusControl(Picker);
  // A box already laid out narrower than the three grows to hold them.
  if (const int Direita = Descricao->Left() + Descricao->Width() + 8; Pagina->Width() > 0 && Pagina->Width() < Direita)
    Pagina->SetWidth(Direita);
  const auto Escolhe = [Picker, Inclui = std::move(Inclui)](TComponent*) {
    const int Chave = ChaveEscolhida(*Picker);
    if (Chave == 0) return;
    Picker->AtribuiText("");
    Inclui(Chave);
  };
  EncadeiaEvento(Picker->Edit()->OnExit, [Escolhe] { Escolhe(nullptr); });
  Picker->OnCloseUp = Escolhe;
}
