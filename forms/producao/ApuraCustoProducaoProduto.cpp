// The monthly production cost of products: for the month typed, each
// product produced gets its unit costs (raw materials, labour, other
// expenses, direct phase cost and its share of the indirect costs of the
// financial classifications), replacing what an earlier run of the month
// stored; cost and apportionment rows saved in one transaction.
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataDigitada.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/producao/CustoProducao.h"

extern const DefinicaoTela ApuraCustoProducaoProduto;

namespace {

namespace CP = CustoProducao;

class TApuraCustoProducaoProduto : public TTelaGenerica {
public:
  explicit TApuraCustoProducaoProduto(TComponent* Dono) : TTelaGenerica(Dono, ApuraCustoProducaoProduto) {
    for (auto [Conjunto, Provedor] : {std::pair{&FApropClassFinan, "dspApropClassFinanceira"},
                                      {&FProducao, "dspProducao"},
                                      {&FCustoProducao, "dspCustoProducaoProduto"},
                                      {&FApropProducao, "dspApropClassFinanceiraProducao"}}) {
      Conjunto->RemoteServer = &Modulo();
      Conjunto->ProviderName = Provedor;
    }
  }

  // The current month, when none is typed.
  void Mostra() {
    TField& Mes = DataSet().FieldByName("Mes");
    if (Utf8::Apara(Mes.AsString()).empty()) Mes.SetAsString(FormatDateTime("mm/yyyy", Date()));
  }

  void Apura() {
    const std::optional<TDateTime> Inicio =
        LeDataDigitada("01/" + Utf8::Apara(DataSet().FieldByName("Mes").AsString()), false);
    if (!Inicio) {
      Mensagem("Mês de Processamento inválido.", 2);
      return FocaMes();
    }
    const TDataDecomposta D = DecodeDate(*Inicio);
    const TDateTime Fim = EncodeDate(D.Ano, D.Mes, DiasNoMes(D.Ano, D.Mes));
    const bool Gravou = Calcula(*Inicio, Fim, D.Mes, D.Ano);
    for (TKvClientDataSet* C : {&FApropClassFinan, &FProducao, &FCustoProducao, &FApropProducao}) C->Close();
    FocaMes();
    if (Gravou) Mensagem("Processo finalizado.", 2);
  }

private:
  void FocaMes() {
    if (TWinControl* Mes = ControleDoCampo("Mes")) Mes->SetFocus();
  }

  void AbreCom(TKvClientDataSet& C, const std::vector<std::pair<const char*, TValor>>& Valores) {
    C.Close();
    C.FetchParams();
    for (const auto& [Nome, Valor] : Valores) C.Params.ParamByName(Nome).Value = Valor;
    C.Abre();
  }

  bool Calcula(TDateTime Inicio, TDateTime Fim, int Mes, int Ano) {
    const int Empresa = KvAmbiente().PkEmpresa();
    const std::string Tipo = CampoConfiguracaoLoja("CustoIndiretoCompetencia").AsString() == "S" ? "B" : "E";
    AbreCom(FApropClassFinan, {{"iFK_Empresas", TValor::Inteiro32(Empresa)},
                               {"iFK_GrupoEmpresas", TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas)},
                               {"dInicial", TValor::Data(Inicio)},
                               {"dFinal", TValor::Data(Fim)},
                               {"sTipo", TValor::Texto(Tipo)}});
    AbreCom(FProducao, {{"iFK_Empresas", TValor::Inteiro32(Empresa)},
                        {"iMes", TValor::Inteiro32(Mes)},
                        {"iAno", TValor::Inteiro32(Ano)}});
    const std::vector<std::pair<const char*, TValor>> DoMes = {{"dData", TValor::Data(Inicio)},
                                                               {"iFK_Empresas", TValor::Inteiro32(Empresa)}};
    AbreCom(FCustoProducao, DoMes);
    AbreCom(FApropProducao, DoMes);
    // The database gives the keys of new rows.
    FCustoProducao.FieldByName("Pk").Required = false;
    FApropProducao.FieldByName("Pk").Required = false;

    std::vector<CP::TProducaoProduto> Producao;
    for (FProducao.First(); !FProducao.Eof(); FProducao.Next())
      Producao.push_back({.Produto = FProducao.FieldByName("FK_Produtos").AsInteger(),
                          .FatorCustoIndireto = FProducao.FieldByName("FatorCustoIndiretoProducao").AsBCD(),
                          .QtdeProduzida = FProducao.FieldByName("QtdeProduzida").AsBCD(),
                          .CustoMO = FProducao.FieldByName("CustoMO").AsBCD(),
                          .CustoMP = FProducao.FieldByName("CustoMP").AsBCD(),
                          .OutrasDespesas = FProducao.FieldByName("OutrasDespesas").AsBCD(),
                          .CustoHoraSegundos = FProducao.FieldByName("CustoHoraSegundos").AsBCD(),
                          .TotalSegundosApontados = FProducao.FieldByName("TotalSegundosApontados").AsLargeInt()});
    std::vector<CP::TCustoIndireto> Indiretos;
    for (FApropClassFinan.First(); !FApropClassFinan.Eof(); FApropClassFinan.Next())
      Indiretos.push_back({.Classe = FApropClassFinan.FieldByName("Pk").AsInteger(),
                           .Valor = FApropClassFinan.FieldByName("ValorTotal").AsBCD()});
    const CP::TApuracao Apuracao =
        CP::Apura(Producao, Indiretos, CampoConfiguracaoLoja("CustoIndiretoPorHorasApontadas").AsString() == "S");

    std::set<std::pair<int, int>> Apropriados;
    for (const CP::TApropriacao& A : Apuracao.Apropriacoes) {
      if (FApropProducao.Locate("FK_Produtos;FK_ClassFinanceira",
                                {TValor::Inteiro32(A.Produto), TValor::Inteiro32(A.Classe)}, 0)) {
        FApropProducao.Edit();
      } else {
        FApropProducao.Append();
        FApropProducao.FieldByName("FK_Empresas").SetAsInteger(Empresa);
        FApropProducao.FieldByName("FK_Produtos").SetAsInteger(A.Produto);
        FApropProducao.FieldByName("FK_ClassFinanceira").SetAsInteger(A.Classe);
        FApropProducao.FieldByName("Data").SetAsDateTime(Inicio);
      }
      FApropProducao.FieldByName("Valor").SetAsBCD(A.Valor);
      FApropProducao.Post();
      Apropriados.insert({A.Produto, A.Classe});
    }
    std::set<int> Calculados;
    for (const CP::TCustoUnitario& C : Apuracao.Custos) {
      if (FCustoProducao.Locate("FK_Produtos", {TValor::Inteiro32(C.Produto)}, 0)) {
        FCustoProducao.Edit();
      } else {
        FCustoProducao.Append();
        FCustoProducao.FieldByName("FK_Empresas").SetAsInteger(Empresa);
        FCustoProducao.FieldByName("FK_Produtos").SetAsInteger(C.Produto);
        FCustoProducao.FieldByName("Data").SetAsDateTime(Inicio);
      }
      FCustoProducao.FieldByName("FK_Usuarios").SetAsInteger(KvAmbiente().iPkUsuario);
      FCustoProducao.FieldByName("CustoIndireto").SetAsBCD(C.CustoIndireto);
      FCustoProducao.FieldByName("CustoMO").SetAsBCD(C.CustoMO);
      FCustoProducao.FieldByName("CustoMP").SetAsBCD(C.CustoMP);
      FCustoProducao.FieldByName("OutrasDespesas").SetAsBCD(C.OutrasDespesas);
      FCustoProducao.FieldByName("CustoDiretoFase").SetAsBCD(C.CustoDiretoFase);
      FCustoProducao.FieldByName("QuantidadeProduzida").SetAsBCD(C.QtdeProduzida);
      FCustoProducao.FieldByName("TotalSegundosApontados").SetAsLargeInt(C.TotalSegundosApontados);
      FCustoProducao.Post();
      Calculados.insert(C.Produto);
    }
    // What the run did not calculate goes.
    for (FCustoProducao.First(); !FCustoProducao.Eof();)
      if (Calculados.count(FCustoProducao.FieldByName("FK_Produtos").AsInteger()))
        FCustoProducao.Next();
      else
        FCustoProducao.Delete();
    for (FApropProducao.First(); !FApropProducao.Eof();)
      if (Apropriados.count({FApropProducao.FieldByName("FK_Produtos").AsInteger(),
                             FApropProducao.FieldByName("FK_ClassFinanceira").AsInteger()}))
        FApropProducao.Next();
      else
        FApropProducao.Delete();
    return FCustoProducao.GravaComTransacao({&FApropProducao});
  }

  TKvClientDataSet FApropClassFinan, FProducao, FCustoProducao, FApropProducao;
};

TApuraCustoProducaoProduto& Apuracao(TTelaGenerica& Tela) { return dynamic_cast<TApuraCustoProducaoProduto&>(Tela); }

}  // namespace

extern const DefinicaoTela ApuraCustoProducaoProduto{
    .Classe = "TApuraCustoProducaoProduto",
    .Caption = "Apuração do Custo de Produção dos Produtos",
    .Rotina = "AbreApuraCustoProducaoProduto",
    .Argumentos = "",
    .Modulo = "DMApuraCustoProduto",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CamposTela::Obrigatorio(CamposTela::Mascara("Mes", "Mês de Processamento", 7, "99/9999"))},
    .Eventos = {{"TApuraCustoProducaoProduto", "OnShow", [](TTelaGenerica& T) { Apuracao(T).Mostra(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TApuraCustoProducaoProduto(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          RecarregaConfiguracaoLoja();
          std::unique_ptr<TApuraCustoProducaoProduto> Tela(new TApuraCustoProducaoProduto(Dono));
          if (Tela->Abre(0)) ExibeModal(*Tela);
          return 0;
        },
    .Execucao = {.Texto = "Apurando o Custo de Produção dos Produtos.",
                 .Executa = [](TTelaGenerica& T) { Apuracao(T).Apura(); }},
};
