#include "forms/vendas/SelRelProgramacaoEntrega.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"

extern const DefinicaoTela SelRelProgramacaoEntrega;

namespace {

constexpr int TipoRelatorioProgramacaoEntrega = 179;

TEdit* DetalheProgramacao(TForm& Tela, TDisposicao& D, const std::string& Nome, const std::string& Caption,
                          int Largura) {
  auto* Edit = new TEdit(&Tela);
  Edit->SetName(Nome);
  Edit->SetReadOnly(true);
  Edit->SetTabStop(false);
  D.Campo(Caption, *Edit, Largura)->SetName("Lb" + Nome.substr(2));
  return Edit;
}

// A date or time column of the box's row as the format shows it; empty when null.
std::string CampoFormatado(TKvDbLookupComboBox& Caixa, const char* Campo, const char* Formato) {
  const TField& F = Caixa.Dados().FieldByName(Campo);
  return F.IsNull() ? std::string() : FormatDateTime(Formato, F.AsDateTime());
}

// A schedule code box in a row of its own with the chosen schedule's details
// beside it, their edits named after Sufixo.
TKvDbLookupComboBox* CaixaProgramacao(TForm& Tela, TDisposicao& D, const std::string& Sufixo,
                                      const std::string& Caption,
                                      TSelRelProgramacaoEntrega::TDetalhesProgramacao& Detalhes) {
  TKvDbLookupComboBox* Caixa = CaixaLookup(Tela, D, "DbLCBCodigo" + Sufixo, Caption, "ProgramacoesEntregaEmpresa", 80);
  TDisposicao Lado(dynamic_cast<TWinControl&>(*Caixa->Parent()), 0, 8);
  Lado.AoLadoDe(*Caixa);
  Detalhes.Data = DetalheProgramacao(Tela, Lado, "EdData" + Sufixo, "Data", 70);
  Detalhes.Motorista = DetalheProgramacao(Tela, Lado, "EdMotorista" + Sufixo, "Motorista", 150);
  Detalhes.HoraSaida = DetalheProgramacao(Tela, Lado, "EdHoraSaida" + Sufixo, "Hora Saída", 50);
  Detalhes.DataSaida = DetalheProgramacao(Tela, Lado, "EdDataSaida" + Sufixo, "Data Saída", 70);
  Detalhes.Placa = DetalheProgramacao(Tela, Lado, "EdPlaca" + Sufixo, "Placa", 70);
  Detalhes.Veiculo = DetalheProgramacao(Tela, Lado, "EdVeiculo" + Sufixo, "Veículo", 150);
  Caixa->OnAfterDisplayEdits = [Caixa, &Detalhes](TComponent*) {
    const bool Mostra = ChaveDaCaixa(*Caixa) != 0;
    Detalhes.Data->SetText(Mostra ? CampoFormatado(*Caixa, "DATA", "dd/mm/yy") : std::string());
    Detalhes.Motorista->SetText(Mostra ? Caixa->Dados().FieldByName("MOTORISTA").AsString() : std::string());
    Detalhes.HoraSaida->SetText(Mostra ? CampoFormatado(*Caixa, "HORASAIDA", "hh:nn") : std::string());
    Detalhes.DataSaida->SetText(Mostra ? CampoFormatado(*Caixa, "DATASAIDA", "dd/mm/yy") : std::string());
    Detalhes.Placa->SetText(Mostra ? Caixa->Dados().FieldByName("PLACA").AsString() : std::string());
    Detalhes.Veiculo->SetText(Mostra ? Caixa->Dados().FieldByName("DESCRICAO").AsString() : std::string());
  };
  return Caixa;
}

// The schedule code the box shows as a whole number, empty when none.
std::string CodigoMostrado(TKvDbLookupComboBox& Caixa) {
  const int Codigo = CodigoDigitado(Caixa);
  return Codigo ? std::to_string(Codigo) : std::string();
}

}  // namespace

TSelRelProgramacaoEntrega::TSelRelProgramacaoEntrega(TComponent* Dono)
    : TSelecaoRelatorioTela(Dono, SelRelProgramacaoEntrega) {
  TDisposicao& D = Disposicao();
  DbLCBCliente = CaixaComDescricao(*this, D, "DbLCBCliente", "Cliente", "ClientesDevolucaoVenda", 100,
                                   "Todos os Clientes");
  DbLCBCodigoInicial = CaixaProgramacao(*this, D, "Inicial", "Entrega Inicial", DetalhesInicial);
  DbLCBCodigoFinal = CaixaProgramacao(*this, D, "Final", "Entrega Final", DetalhesFinal);
  auto* Periodo = CriaEm<TGroupBox>(*this, PanelDados(), "GbDataEntrega");
  Periodo->SetCaption(" Data Entrega ");
  TDisposicao G(*Periodo, 0, 16);
  EDEntregaInicial = EditData(*this, G, "EDEntregaInicial", "Inicial");
  EDEntregaFinal = EditData(*this, G, "EDEntregaFinal", "Final");
  Periodo->SetHeight(G.Altura() + 8);
  D.Linha().Campo("", *Periodo, G.Esquerda() + 8);
  DbLCBBVeiculo =
      CaixaComDescricao(*this, D, "DbLCBBVeiculo", "Veiculo", "VeiculosPorPlaca", 100, "Todos os Veículos");
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, D, TipoRelatorioProgramacaoEntrega);
  Termina();
}

std::vector<std::string> TSelRelProgramacaoEntrega::Linhas() {
  return {"iFk_Empresas=" + std::to_string(KvAmbiente().PkEmpresa()),
          LinhaData("dEntregaInicial", *EDEntregaInicial),
          LinhaData("dEntregaFinal", *EDEntregaFinal),
          "iCodigoInicial=" + CodigoMostrado(*DbLCBCodigoInicial),
          "iCodigoFinal=" + CodigoMostrado(*DbLCBCodigoFinal),
          LinhaChave("iFk_Veiculos", *DbLCBBVeiculo),
          LinhaChave("iFk_Entidades", *DbLCBCliente)};
}

std::string TSelRelProgramacaoEntrega::Titulo() {
  return "Programação de Entrega - " + EDEntregaInicial->Text() + " a " + EDEntregaFinal->Text();
}

void AbreSelRelProgramacaoEntrega(TComponent* Dono, int PkProgramacao) {
  // The right before the screen's boxes read anything.
  if (!VerificaDireito("SelRelProgramacaoEntrega", TipoDireito::Acesso)) return;
  TSelRelProgramacaoEntrega Tela(Dono);
  if (!Tela.Abre(0)) return;
  if (PkProgramacao)
    for (TKvDbLookupComboBox* Caixa : {Tela.DbLCBCodigoInicial, Tela.DbLCBCodigoFinal})
      Caixa->AtribuiValorChave(TValor::Inteiro32(PkProgramacao));
  Tela.AplicaDireitos();
  ExibeModal(Tela);
}

extern const DefinicaoTela SelRelProgramacaoEntrega{
    .Classe = "TSelRelProgramacaoEntrega",
    .Caption = "Seleção para Relatório de Programação de Entrega",
    .Rotina = "AbreSelRelProgramacaoEntrega",
    .Argumentos = "chave",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelRelProgramacaoEntrega(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          AbreSelRelProgramacaoEntrega(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
};
