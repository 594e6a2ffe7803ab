#include "forms/faturamento/DadosClienteNotaSaida.h"

#include <algorithm>
#include <memory>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TDadosClienteNotaSaida, TForm, )

namespace {

// Empty once its ".", "-" and "/" are left out.
bool DocumentoVazio(std::string Texto) {
  std::erase_if(Texto, [](char C) { return C == '.' || C == '-' || C == '/' || C == ' '; });
  return Texto.empty();
}

}  // namespace

TDadosClienteNotaSaida::TDadosClienteNotaSaida(TComponent* AOwner, int PkNota) : TForm(AOwner), FPkNota(PkNota) {
  SetName("DadosClienteNotaSaida");
  SetCaption("Consulta Dados do Cliente da Nota de Saída");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  if (TDMClient* Cliente = DMClient()) ShCNotaSaida.ParentConnection = &Cliente->SCGeralLoja;
  ShCNotaSaida.ChildName = "DMCadNotaSaida";
  cdsDadosClientes.RemoteServer = &ShCNotaSaida;
  cdsDadosClientes.ProviderName = "dspDadosClientesNF";
  cdsDadosClientes.FetchParams();
  cdsDadosClientes.Params.ParamByName("iPkNota").Value = TValor::Inteiro32(PkNota);
  cdsDadosClientes.Open();

  TDisposicao D(*this, 110);
  const auto Edit = [&](const char* Nome, const char* Campo, const char* Caption, int Largura) {
    auto* E = Cria<TKvDbEditChar>(*this, Nome);
    E->AtribuiDataSource(&dsDadosClientes);
    E->AtribuiDataField(Campo);
    D.Campo(Caption, *E, Largura);
    return E;
  };
  DBEdNomeCliente = Edit("DBEdNomeCliente", "NOMECLIENTE", "Nome", 420);
  D.Linha();
  DBEdCnpj = Edit("DBEdCnpj", "CNPJ", "CNPJ", 150);
  DBEdInscEstadual = Edit("DBEdInscEstadual", "INSCESTADUAL", "Insc. Estadual", 150);
  D.Linha();
  DBEdCpf = Edit("DBEdCpf", "CPF", "CPF", 150);
  DBEdRG = Edit("DBEdRG", "RG", "RG", 150);
  D.Linha();
  DBEdTelefone = Edit("DBEdTelefone", "TELEFONE", "Telefone", 150);
  DBEdFax = Edit("DBEdFax", "FAX", "Fax", 150);
  D.Linha();
  DBEdEmail = Edit("DBEdEmail", "EMAIL", "E-mail", 420);
  D.Linha();
  BtnAltera = Botao(*this, "BtnAltera", "A&ltera", [this](TComponent*) { Altera(); });
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  BtnFechar = Botao(*this, "BtnFechar", "&Fechar", [this](TComponent*) { SetModalResult(mrCancel); });
  BtnFechar->SetCancel(true);
  for (TButton* B : {BtnAltera, BtnCancela, BtnConfirma, BtnFechar}) D.Campo("", *B, 85);
  SetClientHeight(D.Altura());

  // A person's invoice shows CPF and RG, a company's CNPJ and state registration.
  const bool Pessoa = !DocumentoVazio(cdsDadosClientes.FieldByName("CPF").AsString()) ||
                      !DocumentoVazio(cdsDadosClientes.FieldByName("RG").AsString());
  for (TKvDbEditChar* E : {DBEdCpf, DBEdRG}) E->SetVisible(Pessoa);
  for (TKvDbEditChar* E : {DBEdCnpj, DBEdInscEstadual}) E->SetVisible(!Pessoa);
  Trava(true);
}

std::vector<TKvDbEditChar*> TDadosClienteNotaSaida::Edits() const {
  return {DBEdNomeCliente, DBEdCnpj, DBEdInscEstadual, DBEdCpf, DBEdRG, DBEdTelefone, DBEdFax, DBEdEmail};
}

void TDadosClienteNotaSaida::Trava(bool Travado) {
  for (TKvDbEditChar* E : Edits()) HabilitaEdicao(E, !Travado);
  BtnAltera->SetEnabled(Travado);
  BtnFechar->SetEnabled(Travado);
  BtnCancela->SetEnabled(!Travado);
  BtnConfirma->SetEnabled(!Travado);
}

void TDadosClienteNotaSaida::Altera() {
  if (cdsDadosClientes.IsEmpty()) return;
  cdsDadosClientes.Edit();
  Trava(false);
  if (DBEdNomeCliente->CanFocus()) DBEdNomeCliente->SetFocus();
}

void TDadosClienteNotaSaida::Cancela() {
  cdsDadosClientes.Cancel();
  cdsDadosClientes.CancelUpdates();
  Trava(true);
}

void TDadosClienteNotaSaida::Confirma() {
  const std::string Chave = Utf8::Apara(cdsDadosClientes.FieldByName("CHAVENFE").AsString());
  if (!Chave.empty()) {
    const RegrasNotaSaida::TConsultaNFe Consulta = ConsultaNFe(FPkNota, Chave);
    if (Consulta.Situacao == RegrasNotaSaida::TSituacaoConsulta::Encontrada) {
      Mensagem(RegrasNotaSaida::MensagemConstaNoServidor, 1);
      Cancela();
      SetModalResult(mrCancel);
      return;
    }
    // Not knowing whether the fiscal service has it, nothing is saved.
    if (Consulta.Situacao == RegrasNotaSaida::TSituacaoConsulta::Falhou) {
      Mensagem(Consulta.Motivo, 1);
      return;
    }
  }
  if (cdsDadosClientes.EmEdicao()) cdsDadosClientes.Post();
  bool Gravou = false;
  try {
    Gravou = cdsDadosClientes.GravaComTransacao();
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  if (!Gravou) {
    cdsDadosClientes.Edit();
    return;
  }
  Trava(true);
}

void AbreDadosClienteNotaSaida(TComponent* Dono, int PkNota) {
  std::unique_ptr<TDadosClienteNotaSaida> Dialogo(new TDadosClienteNotaSaida(Dono, PkNota));
  Dialogo->ShowModal();
}
