#include "forms/producao/CadOrdemProducaoRegras.h"

#include <optional>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/producao/OrdemProducao.h"

namespace RegrasCadOrdemProducao {

namespace {

namespace OP = OrdemProducao;

bool EmEdicaoOP(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

void EditaOP(TClientDataSet& D) {
  if (!EmEdicaoOP(D)) D.Edit();
}

TKvClientDataSet& DadosOP(TTelaGenerica& Tela, const char* Nome) { return *Tela.DataSetPorNome(Nome); }

TDecimal DecimalOP(const TField& F) { return F.IsNull() ? TDecimal(0, 0) : F.AsBCD(); }

TDecimal DecimalDoValorOP(const TValor& V) {
  if (V.EhNulo()) return TDecimal(0, 0);
  if (V.EhInteiro()) return TDecimal(V.ComoInteiro(), 0);
  if (V.Tipo() == TTipoValor::Decimal) return V.ComoDecimal();
  if (V.Tipo() == TTipoValor::Real) return TDecimal::DeDuplo(V.ComoReal(), 6);
  return TDecimal::DeTexto(V.ComoTexto());
}

int ChaveOP(const TField& F) { return F.IsNull() ? 0 : F.AsInteger(); }

// A column of every row but the one being edited (its pending value is the caller's).
std::vector<TDecimal> OutrasLinhasOP(TClientDataSet& D, const char* Campo) {
  std::vector<TDecimal> Valores;
  if (!D.Active()) return Valores;
  const bool Editando = EmEdicaoOP(D);
  const int Atual = Editando ? D.RecNo() : 0;
  const int Total = D.RecordCount();
  for (int I = 1; I <= Total; ++I) {
    if (Editando && I == Atual) continue;
    D.LeRegistro(I, [&] { Valores.push_back(DecimalOP(D.FieldByName(Campo))); });
  }
  return Valores;
}

TDecimal QuantidadeOrdem(TTelaGenerica& Tela) { return DecimalOP(Tela.DataSet().FieldByName("Quantidade")); }

TValor ProdutoDaOrdem(TTelaGenerica& Tela) { return Tela.DataSet().FieldByName("FK_Produtos").Value(); }

TDecimal ValorDoProduto(TTelaGenerica& Tela, const char* Coluna) {
  const TValor Produto = ProdutoDaOrdem(Tela);
  if (!Produto.EhInteiro()) return TDecimal(0, 0);
  return DecimalDoValorOP(ValorCampoPorPk("PRODUTOS", Coluna, static_cast<int>(Produto.ComoInteiro())));
}

// The product's rows of that provider of the order module.
void LeDoProduto(TTelaGenerica& Tela, TKvClientDataSet& D, const char* Provedor) {
  D.RemoteServer = &Tela.Modulo();
  D.ProviderName = Provedor;
  D.FetchParams();
  D.Params.ParamByName("FK_Produtos").Value = ProdutoDaOrdem(Tela);
  D.Params.ParamByName("FK_FaseProducao").Value = TValor::Inteiro32(0);
  D.Abre();
}

void Copia(TClientDataSet& De, TClientDataSet& Para, std::initializer_list<const char*> Campos) {
  for (const char* Campo : Campos) Para.FieldByName(Campo).SetValue(De.FieldByName(Campo).Value());
}

TDateTime DataOP(const TField& F) { return F.IsNull() ? TDateTime(0) : F.AsDateTime(); }

std::optional<int> SegundosOP(const TField& F) {
  const std::string Texto = F.IsNull() ? std::string() : F.AsString();
  if (HoraVazia(Texto) || !EhHoraValida(Texto, true)) return std::nullopt;
  return static_cast<int>(HoraEmSegundos(Texto.size() == 5 ? Texto + ":00" : Texto));
}

void Interrompe(TComponent* Botao) {
  if (auto* B = dynamic_cast<TCustomButton*>(Botao)) B->InterrompeProcesso();
  if (auto* B = dynamic_cast<TKvCustomButtonDetalhe*>(Botao)) B->InterrompeProcesso();
}

}  // namespace

int Decimais() { return DecimaisQuantidadesLoja(); }

void AplicaDecimais(TTelaGenerica& Tela) {
  const int Casas = Decimais();
  const auto Mascara = [Casas](TWinControl* C) {
    if (auto* E = dynamic_cast<TKvCustomEditNum*>(C)) E->AtribuiPicture(MascaraNumerica(14, Casas));
  };
  Mascara(Tela.ControleDoCampo("Quantidade"));
  const std::pair<const char*, const char*> Itens[] = {{"Componentes", "QUANTIDADE"},
                                                       {"Programacao", "QUANTIDADEPREVISTA"},
                                                       {"Apontamentos", "QUANTIDADEPRODUZIDA"},
                                                       {"Refugos", "QUANTIDADE"},
                                                       {"Residuos", "QUANTIDADE"},
                                                       {"OutrasDespesas", "QUANTIDADE"}};
  for (const auto& [Nome, Campo] : Itens)
    if (TTelaGenerica::TDetalhe* D = Tela.Detalhe(Nome))
      if (const auto It = D->Controles.find(Campo); It != D->Controles.end()) Mascara(It->second);
}

void NovaOrdem(TTelaGenerica& Tela) {
  TKvClientDataSet& O = Tela.DataSet();
  O.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  O.FieldByName("DataEmissao").SetAsDateTime(Date());
  O.FieldByName("FK_StatusOrdemProducao").SetAsInteger(1);
  O.FieldByName("ProducaoInterna").SetAsString("S");
  const std::string Materia = CampoConfiguracaoLoja("MateriaPrimaCliente").AsString();
  O.FieldByName("MateriaPrimaCliente").SetAsString(Materia == "S" ? "S" : "N");
}

void NovaFase(TTelaGenerica& Tela) {
  TKvClientDataSet& F = DadosOP(Tela, Fase);
  F.FieldByName("Pk").SetAsInteger(LeGenerator("G_FASESORDEMPRODUCAO"));
  F.FieldByName("FK_OrdemProducao").SetAsInteger(Tela.DataSet().Pk());
  F.FieldByName("Codigo").SetAsInteger(1);
  const TField& Unica = CampoConfiguracaoLoja("FK_FaseProducaoUnica");
  if (!Unica.IsNull() && Unica.AsInteger() != 0) {
    F.FieldByName("FK_FasesProducao").SetAsInteger(Unica.AsInteger());
    F.FieldByName("Descricao").SetValue(ValorCampoPorPk("FASESPRODUCAO", "DESCRICAO", Unica.AsInteger()));
  }
  F.FieldByName("FK_StatusFaseProducao").SetAsInteger(1);
  F.FieldByName("DescricaoStatusFaseProducao").SetValue(ValorCampoPorPk("STATUSFASEPRODUCAO", "DESCRICAO", 1));
  F.FieldByName("QuantidadeOperacoes").SetAsInteger(1);
  F.FieldByName("FatorConversao").SetAsBCD(TDecimal(1, 0));
  F.FieldByName("FaseExterna").SetAsString("N");
}

void NovaFaseProgramada(TTelaGenerica& Tela) {
  TKvClientDataSet& F = DadosOP(Tela, Fase);
  F.FieldByName("Pk").SetAsInteger(LeGenerator("G_FASESORDEMPRODUCAO"));
  F.FieldByName("FK_OrdemProducao").SetAsInteger(Tela.DataSet().Pk());
  F.FieldByName("FK_StatusFaseProducao").SetAsInteger(1);
  F.FieldByName("DescricaoStatusFaseProducao").SetValue(ValorCampoPorPk("STATUSFASEPRODUCAO", "DESCRICAO", 1));
  F.FieldByName("QuantidadeOperacoes").SetAsInteger(1);
  F.FieldByName("FatorConversao").SetAsBCD(TDecimal(1, 0));
  F.FieldByName("FaseExterna").SetAsString("N");
}

void FaseIncluida(TTelaGenerica& Tela) {
  TKvClientDataSet& P = DadosOP(Tela, Programacao);
  if (DadosOP(Tela, Fase).State() != TDataSetState::dsInsert || !P.Active() || !P.IsEmpty()) return;
  P.Append();
  P.FieldByName("Codigo").SetAsInteger(1);
  P.Post();
}

void FaseProducaoEscolhida(TTelaGenerica& Tela) {
  TKvClientDataSet& F = DadosOP(Tela, Fase);
  if (!EmEdicaoOP(F) || F.FieldByName("FK_FasesProducao").IsNull()) return;
  F.FieldByName("Descricao")
      .SetValue(ValorCampoPorPk("FASESPRODUCAO", "DESCRICAO", F.FieldByName("FK_FasesProducao").AsInteger()));
}

void CopiaFasesDoProduto(TTelaGenerica& Tela) {
  TKvClientDataSet& F = DadosOP(Tela, Fase);
  ApagaTodosRegistros(F);
  TKvClientDataSet Fases;
  Fases.RemoteServer = &Tela.Modulo();
  Fases.ProviderName = "dspFasesProduto";
  Fases.FetchParams();
  Fases.Params.ParamByName("FK_Produtos").Value = ProdutoDaOrdem(Tela);
  Fases.Abre();
  for (Fases.First(); !Fases.Eof(); Fases.Next()) {
    F.Append();
    Copia(Fases, F,
          {"FK_FasesProducao", "Codigo", "Observacao", "Procedimento", "FaseExterna", "TempoSetup", "ProducaoHora",
           "FatorConversao"});
    F.FieldByName("Descricao").SetValue(Fases.FieldByName("DescricaoFase").Value());
    F.Post();
  }
  if (!F.IsEmpty()) return F.First();
  F.Append();
  F.FieldByName("Codigo").SetAsInteger(1);
  F.Post();
}

namespace {

// The variant's product, code and stock unit in the header; the description
// the variant's when empty, or always.
bool CabecalhoDoProduto(TTelaGenerica& Tela, bool SubstituiDescricao) {
  TKvClientDataSet& O = Tela.DataSet();
  if (!EmEdicaoOP(O)) return false;
  const int Grade = ChaveOP(O.FieldByName("FK_GradeProduto"));
  if (Grade == 0) return false;
  const TValor Produto = ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade);
  O.FieldByName("FK_Produtos").SetValue(Produto);
  O.FieldByName("CodigoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Grade));
  const TValor Unidade = Produto.EhInteiro()
                             ? ValorCampoPorPk("PRODUTOS", "FK_UNIDADEESTOQUE", static_cast<int>(Produto.ComoInteiro()))
                             : TValor();
  O.FieldByName("CodigoUnidade")
      .SetValue(Unidade.EhInteiro()
                    ? ValorCampoPorPk("UNIDADEMEDIDA", "CODIGOUNIDADE", static_cast<int>(Unidade.ComoInteiro()))
                    : TValor());
  if (SubstituiDescricao || Utf8::Apara(O.FieldByName("DescricaoProduto").AsString()).empty())
    O.FieldByName("DescricaoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "DESCRICAO", Grade));
  return true;
}

}  // namespace

void ProdutoEscolhido(TTelaGenerica& Tela) {
  if (!CabecalhoDoProduto(Tela, false)) return;
  CopiaComposicaoEFerramentas(Tela);
  AtualizaOperacoes(Tela);
}

void ProdutoEscolhidoPorFase(TTelaGenerica& Tela) {
  if (!CabecalhoDoProduto(Tela, true)) return;
  CopiaComposicaoEFerramentas(Tela);
  CopiaFasesDoProduto(Tela);
}

void CopiaComposicaoEFerramentas(TTelaGenerica& Tela) {
  const int Ordem = Tela.DataSet().Pk();
  TKvClientDataSet& C = DadosOP(Tela, Componentes);
  ApagaTodosRegistros(C);
  TKvClientDataSet Composicao;
  LeDoProduto(Tela, Composicao, "dspComposicaoProduto");
  int Item = 0;
  for (Composicao.First(); !Composicao.Eof(); Composicao.Next()) {
    C.Append();
    C.FieldByName("FK_OrdemProducao").SetAsInteger(Ordem);
    C.FieldByName("CodigoItem").SetAsInteger(++Item);
    Copia(Composicao, C,
          {"FK_GradeProduto", "FK_UnidadeMedida", "Quantidade", "CodigoProduto", "CodigoUnidade", "Observacao"});
    C.FieldByName("DescricaoProduto").SetValue(Composicao.FieldByName("Descricao").Value());
    C.Post();
  }
  TKvClientDataSet& T = DadosOP(Tela, Ferramentas);
  ApagaTodosRegistros(T);
  TKvClientDataSet DoProduto;
  LeDoProduto(Tela, DoProduto, "dspFerramentasProduto");
  for (DoProduto.First(); !DoProduto.Eof(); DoProduto.Next()) {
    T.Append();
    T.FieldByName("FK_OrdemProducao").SetAsInteger(Ordem);
    Copia(DoProduto, T, {"FK_Ferramentas", "Observacao", "Codigo", "Descricao", "CodigoInterno"});
    T.Post();
  }
}

void AtualizaOperacoes(TTelaGenerica& Tela) {
  TKvClientDataSet& F = DadosOP(Tela, Fase);
  if (!F.Active() || F.IsEmpty()) return;
  const int Operacoes =
      OP::QuantidadeOperacoes(QuantidadeOrdem(Tela), ValorDoProduto(Tela, "QTDEPRODUZIDAPOROPERACAO"));
  EditaOP(F);
  F.FieldByName("QuantidadeOperacoes").SetAsInteger(Operacoes);
}

void ConfereMinimo(TTelaGenerica& Tela) {
  const TDecimal Minimo = ValorDoProduto(Tela, "MINIMOPARAPRODUCAO");
  if (Minimo <= TDecimal(0, 0) || QuantidadeOrdem(Tela) >= Minimo) return;
  Mensagem(MensagemMinimoProducao, 1);
  Tela.MantemFoco();
}

void QuantidadeAlterada(TTelaGenerica& Tela, const std::string& Anterior, bool PorFase) {
  TKvClientDataSet& O = Tela.DataSet();
  if (!EmEdicaoOP(O)) return;
  const TDecimal Minimo = ValorDoProduto(Tela, "MINIMOPARAPRODUCAO");
  if (Minimo > TDecimal(0, 0) && QuantidadeOrdem(Tela) < Minimo) {
    Mensagem(MensagemMinimoProducao, 1);
    Tela.MantemFoco();
    return;
  }
  TKvClientDataSet& F = DadosOP(Tela, Fase);
  TKvClientDataSet& P = DadosOP(Tela, Programacao);
  if (P.Active() && !P.IsEmpty()) {
    if (Mensagem(PerguntaQuantidade, 3) != mrYes) {
      O.FieldByName("Quantidade").SetAsString(Anterior);
      return;
    }
    ApagaTodosRegistros(P);
  }
  if (!PorFase && F.Active() && F.IsEmpty()) {
    F.Append();
    F.Post();
  }
  if (P.Active() && P.IsEmpty() && F.Active() && !F.IsEmpty()) {
    P.Append();
    P.FieldByName("Codigo").SetAsInteger(1);
    P.Post();
  }
  if (!PorFase) AtualizaOperacoes(Tela);
}

void ConfereDataLimite(TTelaGenerica& Tela) {
  TKvClientDataSet& O = Tela.DataSet();
  if (!EmEdicaoOP(O)) return;
  const TDateTime Limite = DataOP(O.FieldByName("DataLimiteProducao"));
  if (Limite == 0 || Limite >= DataOP(O.FieldByName("DataEmissao"))) return;
  Mensagem(MensagemLimiteAntesEmissao, 1);
  Tela.MantemFoco();
}

void ProducaoInterna(TTelaGenerica& Tela) {
  TKvClientDataSet& O = Tela.DataSet();
  const bool Interna = O.FieldByName("ProducaoInterna").AsString() == "S";
  if (TWinControl* Fornecedor = Tela.ControleDoCampo("FK_EntidadesTercerizada"))
    Fornecedor->SetEnabled(EmEdicaoOP(O) && !Interna);
  if (EmEdicaoOP(O) && Interna && !O.FieldByName("FK_EntidadesTercerizada").IsNull())
    O.FieldByName("FK_EntidadesTercerizada").Clear();
}

void MateriaPrimaCliente(TTelaGenerica& Tela) {
  TKvClientDataSet& O = Tela.DataSet();
  if (!EmEdicaoOP(O) || O.FieldByName("MateriaPrimaCliente").AsString() != "S") return;
  TKvClientDataSet& R = DadosOP(Tela, Origens);
  bool Varios = false;
  std::optional<int> Primeiro;
  for (int I = 1; R.Active() && I <= R.RecordCount(); ++I)
    R.LeRegistro(I, [&] {
      const int Cliente = ChaveOP(R.FieldByName("FK_Entidades"));
      if (!Primeiro)
        Primeiro = Cliente;
      else if (Cliente != *Primeiro)
        Varios = true;
    });
  if (!Varios) return;
  Mensagem(MensagemMateriaPrimaCliente, 1);
  O.FieldByName("MateriaPrimaCliente").SetAsString("N");
}

void StatusFaseAlterado(TTelaGenerica& Tela, const std::string& Anterior) {
  TKvClientDataSet& O = Tela.DataSet();
  TKvClientDataSet& F = DadosOP(Tela, Fase);
  if (!EmEdicaoOP(O) || !F.Active() || F.IsEmpty()) return;
  const int Novo = ChaveOP(F.FieldByName("FK_StatusFaseProducao"));
  if (Novo == 2 || Novo == 4) {
    TKvClientDataSet Insumos;
    Insumos.RemoteServer = &Tela.Modulo();
    Insumos.ProviderName = "dspInsumosConsumidosFases";
    Insumos.FetchParams();
    Insumos.Params.ParamByName("iPkFase").Value = TValor::Inteiro32(F.Pk());
    Insumos.Params.ParamByName("iPkOrdemProducao").Value = TValor::Inteiro32(O.Pk());
    Insumos.Abre();
    if (OP::BaixaInsumosNaoRealizada(Novo, Insumos.FieldByName("InsumosDaFase").AsString() == "S",
                                     Insumos.FieldByName("InsumosDaFase1").AsString() == "S")) {
      Mensagem(OP::MensagemBaixaInsumos, 1);
      EditaOP(F);
      if (Anterior.empty())
        F.FieldByName("FK_StatusFaseProducao").Clear();
      else
        F.FieldByName("FK_StatusFaseProducao").SetAsString(Anterior);
    }
  }
  const int Status = ChaveOP(F.FieldByName("FK_StatusFaseProducao"));
  if (Status != 0)
    F.FieldByName("DescricaoStatusFaseProducao").SetValue(ValorCampoPorPk("STATUSFASEPRODUCAO", "DESCRICAO", Status));
  O.FieldByName("FK_StatusOrdemProducao").SetAsInteger(OP::StatusOrdemPelaFase(Status));
}

void PreencheDasEntregas(TTelaGenerica& Tela, TKvClientDataSet& Itens, bool PorFase) {
  TKvClientDataSet& O = Tela.DataSet();
  if (!EmEdicaoOP(O) || !Itens.Active() || Itens.IsEmpty()) return;
  Itens.First();
  O.FieldByName("FK_GradeProduto").SetValue(Itens.FieldByName("CalcPkGrade").Value());
  if (PorFase)
    ProdutoEscolhidoPorFase(Tela);
  else
    ProdutoEscolhido(Tela);
  if (!Itens.FieldByName("CalcDataLimite").IsNull())
    O.FieldByName("DataLimiteProducao").SetValue(Itens.FieldByName("CalcDataLimite").Value());
  TKvClientDataSet& R = DadosOP(Tela, Origens);
  TDecimal Soma(0, 6);
  for (; !Itens.Eof(); Itens.Next()) {
    R.Append();
    R.FieldByName("FK_OrdemProducao").SetAsInteger(O.Pk());
    R.FieldByName("FK_EntregaPedidoVenda").SetValue(Itens.FieldByName("CalcPkEntrega").Value());
    R.FieldByName("FK_Entidades").SetValue(Itens.FieldByName("CalcPkEntidades").Value());
    R.FieldByName("Quantidade").SetValue(Itens.FieldByName("CalcQuantidade").Value());
    R.FieldByName("DataEmissao").SetValue(Itens.FieldByName("CalcEmissaoPedido").Value());
    R.FieldByName("CodigoItem").SetValue(Itens.FieldByName("CalcCodigoItem").Value());
    R.FieldByName("NumeroPedidoVenda").SetValue(Itens.FieldByName("CalcPedidoVenda").Value());
    R.FieldByName("NumeroPedidoCliente").SetValue(Itens.FieldByName("CalcPedidoCliente").Value());
    R.FieldByName("Nome").SetValue(Itens.FieldByName("CalcNome").Value());
    R.FieldByName("CodigoProdutoCliente").SetValue(Itens.FieldByName("CalcCodProdCliente").Value());
    R.FieldByName("DataPrevista").SetValue(Itens.FieldByName("CalcPrevisaoEntrega").Value());
    R.Post();
    Soma += DecimalOP(Itens.FieldByName("CalcQuantidade"));
  }
  O.FieldByName("Quantidade").SetAsBCD(Soma);
  if (!PorFase) AtualizaOperacoes(Tela);
  DadosOP(Tela, Fase).First();
  TKvClientDataSet& P = DadosOP(Tela, Programacao);
  P.Append();
  P.FieldByName("Codigo").SetAsInteger(1);
  Itens.First();
  const bool EmProducao = Itens.FieldByName("CalcColocaEmProducao").AsString() == "S";
  if (!EmProducao && !Itens.FieldByName("CalcPrevisaoInicio").IsNull())
    P.FieldByName("DataPrevista").SetValue(Itens.FieldByName("CalcPrevisaoInicio").Value());
  P.Post();
  if (!EmProducao) return;
  O.FieldByName("FK_StatusOrdemProducao").SetAsInteger(1);
  TKvClientDataSet& F = DadosOP(Tela, Fase);
  EditaOP(F);
  F.FieldByName("FK_StatusFaseProducao").SetAsInteger(2);
  F.FieldByName("DescricaoStatusFaseProducao").SetValue(ValorCampoPorPk("STATUSFASEPRODUCAO", "DESCRICAO", 2));
}

void InsumoEscolhido(TTelaGenerica& Tela) {
  TKvClientDataSet& C = DadosOP(Tela, Componentes);
  const int Grade = ChaveOP(C.FieldByName("FK_GradeProduto"));
  if (!EmEdicaoOP(C) || Grade == 0) return;
  C.FieldByName("CodigoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Grade));
  C.FieldByName("DescricaoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "DESCRICAO", Grade));
  const TValor Produto = ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade);
  if (!Produto.EhInteiro()) return;
  const TValor Unidade = ValorCampoPorPk("PRODUTOS", "FK_UNIDADEESTOQUE", static_cast<int>(Produto.ComoInteiro()));
  C.FieldByName("FK_UnidadeMedida").SetValue(Unidade);
  if (Unidade.EhInteiro())
    C.FieldByName("CodigoUnidade")
        .SetValue(ValorCampoPorPk("UNIDADEMEDIDA", "CODIGOUNIDADE", static_cast<int>(Unidade.ComoInteiro())));
}

void FerramentaEscolhida(TTelaGenerica& Tela) {
  TKvClientDataSet& T = DadosOP(Tela, Ferramentas);
  const int Ferramenta = ChaveOP(T.FieldByName("FK_Ferramentas"));
  if (!EmEdicaoOP(T) || Ferramenta == 0) return;
  for (const char* Campo : {"CODIGO", "CODIGOINTERNO", "DESCRICAO"})
    T.FieldByName(Campo).SetValue(ValorCampoPorPk("FERRAMENTAS", Campo, Ferramenta));
}

void ClienteDaOrdem(TTelaGenerica& Tela, int Cliente) {
  TKvClientDataSet& O = Tela.DataSet();
  TKvClientDataSet& R = DadosOP(Tela, Origens);
  if (!EmEdicaoOP(O) || !R.Active()) return;
  const auto Manual = [&R] {
    return R.FieldByName("FK_EntregaPedidoVenda").IsNull() && R.FieldByName("FK_ItensNotaEntrada").IsNull();
  };
  if (Cliente == 0) {
    R.First();
    while (!R.Eof())
      if (Manual())
        R.Delete();
      else
        R.Next();
    return;
  }
  const TValor Nome = ValorCampoPorPk("ENTIDADES", "NOME", Cliente);
  const auto Atribui = [&] {
    R.FieldByName("FK_OrdemProducao").SetAsInteger(O.Pk());
    R.FieldByName("FK_Entidades").SetAsInteger(Cliente);
    R.FieldByName("Quantidade").SetValue(O.FieldByName("Quantidade").Value());
    R.FieldByName("Nome").SetValue(Nome);
    R.Post();
  };
  if (R.IsEmpty()) {
    R.Append();
    return Atribui();
  }
  for (R.First(); !R.Eof(); R.Next())
    if (Manual()) {
      R.Edit();
      Atribui();
    }
}

int ClienteDasOrigens(TTelaGenerica& Tela) {
  TKvClientDataSet& R = DadosOP(Tela, Origens);
  if (!R.Active() || R.IsEmpty()) return 0;
  int Cliente = 0;
  R.LeRegistro(1, [&] { Cliente = ChaveOP(R.FieldByName("FK_Entidades")); });
  return Cliente;
}

void NovaProgramacao(TTelaGenerica& Tela) {
  TKvClientDataSet& P = DadosOP(Tela, Programacao);
  P.FieldByName("Pk").SetAsInteger(LeGenerator("G_PROGRAMACAOPRODUCAO"));
  P.FieldByName("FK_FasesOrdemProducao").SetAsInteger(DadosOP(Tela, Fase).Pk());
  const int Casas = Decimais();
  const TDecimal Soma = OP::SomaProgramada(OutrasLinhasOP(P, "QuantidadePrevista"), Casas);
  P.FieldByName("QuantidadePrevista").SetAsBCD(OP::QuantidadeNovaProgramacao(QuantidadeOrdem(Tela), Soma, Casas));
}

void IncluiProgramacao(TTelaGenerica& Tela) {
  TKvClientDataSet& P = DadosOP(Tela, Programacao);
  const int Casas = Decimais();
  if (!OP::ProgramacaoAtingiu(QuantidadeOrdem(Tela), OP::SomaProgramada(OutrasLinhasOP(P, "QuantidadePrevista"), Casas),
                              Casas))
    return;
  Mensagem(OP::MensagemProgramacaoAtingiu, 1);
  Interrompe(Tela.FindComponent("BtnInclueProgramacao"));
}

void ConfereQuantidadePrevista(TTelaGenerica& Tela) {
  TKvClientDataSet& P = DadosOP(Tela, Programacao);
  if (!EmEdicaoOP(P)) return;
  const int Casas = Decimais();
  const TDecimal Outras = OP::SomaProgramada(OutrasLinhasOP(P, "QuantidadePrevista"), Casas);
  const auto Corrigida =
      OP::PrevistaCorrigida(DecimalOP(P.FieldByName("QuantidadePrevista")), Outras, QuantidadeOrdem(Tela), Casas);
  if (!Corrigida) return;
  Mensagem(OP::MensagemProgramacaoMaior, 1);
  P.FieldByName("QuantidadePrevista").SetAsBCD(*Corrigida);
  Tela.MantemFoco();
}

void ConfereDataPrevista(TTelaGenerica& Tela) {
  TKvClientDataSet& P = DadosOP(Tela, Programacao);
  if (!EmEdicaoOP(P)) return;
  TKvClientDataSet& O = Tela.DataSet();
  const std::string Recusa =
      OP::RecusaDataPrevista(DataOP(P.FieldByName("DataPrevista")), DataOP(O.FieldByName("DataEmissao")),
                             DataOP(O.FieldByName("DataLimiteProducao")));
  if (Recusa.empty()) return;
  Mensagem(Recusa, 1);
  Tela.MantemFoco();
}

void ProgramacaoGravada(TTelaGenerica& Tela) {
  TKvClientDataSet& P = DadosOP(Tela, Programacao);
  const int Casas = Decimais();
  if (OP::ProgramacaoAtingiu(QuantidadeOrdem(Tela), OP::SomaProgramada(OutrasLinhasOP(P, "QuantidadePrevista"), Casas),
                             Casas))
    Interrompe(Tela.FindComponent("BtnGravaProgramacao"));
}

void ConfereGravacao(TTelaGenerica& Tela) {
  auto* Grava = dynamic_cast<TBtnGrava*>(Tela.Barra().BotaoGrava());
  if (Grava->ProcessoInterrompido()) return;
  TKvClientDataSet& P = DadosOP(Tela, Programacao);
  if (EmEdicaoOP(P)) P.Post();
  const int Casas = Decimais();
  const std::string Recusa = OP::RecusaProgramacao(
      QuantidadeOrdem(Tela), OP::SomaProgramada(OutrasLinhasOP(P, "QuantidadePrevista"), Casas), Casas);
  if (!Recusa.empty()) {
    Mensagem(Recusa, 1);
    Grava->InterrompeProcesso();
    return;
  }
  TKvClientDataSet& F = DadosOP(Tela, Fase);
  if (EmEdicaoOP(F)) F.Post();
}

void NovoApontamento(TTelaGenerica& Tela) {
  TKvClientDataSet& A = DadosOP(Tela, Apontamentos);
  A.FieldByName("Pk").SetAsInteger(LeGenerator("G_APONTAMENTOPRODUCAO"));
  A.FieldByName("FK_FasesOrdemProducao").SetAsInteger(DadosOP(Tela, Fase).Pk());
  A.FieldByName("FK_Usuarios").SetAsInteger(KvAmbiente().iPkUsuario);
  A.FieldByName("NomeUsuario").SetAsString(KvAmbiente().NomeUsuario);
  A.FieldByName("DataInicio").SetAsDateTime(Date());
  A.FieldByName("DataTermino").SetAsDateTime(Date());
}

namespace {

void CalculaCustoFuncionario(TKvClientDataSet& E) {
  const std::optional<int> Inicio = SegundosOP(E.FieldByName("HoraInicio"));
  const std::optional<int> Termino = SegundosOP(E.FieldByName("HoraTermino"));
  std::optional<int> Decorridos;
  if (Inicio && Termino) Decorridos = *Termino >= *Inicio ? *Termino - *Inicio : *Termino + 86400 - *Inicio;
  E.FieldByName("ValorCustoTotal")
      .SetAsBCD(OP::CustoFuncionario(Decorridos, DecimalOP(E.FieldByName("ValorCustoHora"))));
}

}  // namespace

void FuncionarioEscolhido(TTelaGenerica& Tela) {
  TKvClientDataSet& E = DadosOP(Tela, Funcionarios);
  if (!EmEdicaoOP(E)) return;
  TKvClientDataSet& A = DadosOP(Tela, Apontamentos);
  const int Funcionario = ChaveOP(E.FieldByName("FK_Funcionarios"));
  if (Funcionario == 0) return;
  if (E.FieldByName("Data").IsNull() && !A.FieldByName("DataInicio").IsNull())
    E.FieldByName("Data").SetValue(A.FieldByName("DataInicio").Value());
  for (const char* Hora : {"HoraInicio", "HoraTermino"})
    if (HoraVazia(E.FieldByName(Hora).AsString()) && !A.FieldByName(Hora).IsNull())
      E.FieldByName(Hora).SetValue(A.FieldByName(Hora).Value());
  E.FieldByName("ValorCustoHora").SetValue(ValorCampoPorPk("FUNCIONARIOS", "VALORCUSTOHORA", Funcionario));
  E.FieldByName("NomeFuncionario").SetValue(ValorCampoPorPk("FUNCIONARIOS", "NOME", Funcionario));
  CalculaCustoFuncionario(E);
}

void HorasFuncionario(TTelaGenerica& Tela) {
  TKvClientDataSet& E = DadosOP(Tela, Funcionarios);
  if (EmEdicaoOP(E)) CalculaCustoFuncionario(E);
}

void ConfereFuncionario(TTelaGenerica& Tela) {
  TKvClientDataSet& E = DadosOP(Tela, Funcionarios);
  if (!EmEdicaoOP(E)) return;
  TKvClientDataSet& A = DadosOP(Tela, Apontamentos);
  auto* Grava = Tela.FindComponent("BtnGravaFuncionarios");
  const auto Recusa = [&](const char* Texto) {
    Mensagem(Texto, 1);
    Interrompe(Grava);
  };
  const TDateTime Data = DataOP(E.FieldByName("Data"));
  const TDateTime Inicio = DataOP(A.FieldByName("DataInicio")), Termino = DataOP(A.FieldByName("DataTermino"));
  if (Data != 0 && (Data < Inicio || (Termino != 0 && Data > Termino)))
    return Recusa("Data de apontamento do funcionário fora do período apontado.");
  const std::optional<int> HoraInicio = SegundosOP(E.FieldByName("HoraInicio"));
  const std::optional<int> HoraTermino = SegundosOP(E.FieldByName("HoraTermino"));
  if (HoraInicio && HoraTermino && *HoraTermino < *HoraInicio)
    return Recusa("Hora de término não pode ser inforior a hora de inicio.");
  const int Funcionario = ChaveOP(E.FieldByName("FK_Funcionarios"));
  std::vector<OP::TIntervalo> Outros;
  const int Atual = E.RecNo(), Total = E.RecordCount();
  for (int I = 1; I <= Total; ++I) {
    if (I == Atual) continue;
    E.LeRegistro(I, [&] {
      if (ChaveOP(E.FieldByName("FK_Funcionarios")) != Funcionario || DataOP(E.FieldByName("Data")) != Data) return;
      const auto Ini = SegundosOP(E.FieldByName("HoraInicio")), Fim = SegundosOP(E.FieldByName("HoraTermino"));
      if (Ini && Fim) Outros.push_back({*Ini, *Fim});
    });
  }
  if (OP::IntervaloJaLancado(Outros, HoraInicio, HoraTermino)) return Recusa(OP::MensagemIntervaloLancado);
  CalculaCustoFuncionario(E);
}

void FuncionarioGravado(TTelaGenerica& Tela) {
  TKvClientDataSet& E = DadosOP(Tela, Funcionarios);
  TKvClientDataSet& A = DadosOP(Tela, Apontamentos);
  if (!A.Active() || A.IsEmpty()) return;
  std::vector<std::string> Nomes;
  for (int I = 1; E.Active() && I <= E.RecordCount(); ++I)
    E.LeRegistro(I, [&] { Nomes.push_back(E.FieldByName("NomeFuncionario").AsString()); });
  const bool Consultando = !EmEdicaoOP(A);
  EditaOP(A);
  A.FieldByName("NomesFuncionarios").SetAsString(OP::NomesFuncionarios(Nomes));
  if (Consultando) A.Post();
}

void TotalDespesa(TTelaGenerica& Tela) {
  TKvClientDataSet& D = DadosOP(Tela, OutrasDespesas);
  if (!EmEdicaoOP(D)) return;
  D.FieldByName("ValorTotal")
      .SetAsBCD(
          TDecimal::Produto(DecimalOP(D.FieldByName("Quantidade")), DecimalOP(D.FieldByName("ValorUnitario")), 2));
}

}  // namespace RegrasCadOrdemProducao
