/*
 * Builds a modal list of correction letters read from the dspCartaCorrecao provider and hands the
 * chosen one to another routine. The constructor wires the connection, dataset, grid and buttons
 * but reads nothing; Carrega sets the company and opens the dataset, so it has to run before the
 * form is shown. The double click and the button share AbreCarta, which passes on the current
 * row's PK.
 */
#include "forms/faturamento/ConCartaCorrecao.h"

#include <memory>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "platform/data/Field.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TConCartaCorrecao, TForm, )

TConCartaCorrecao::TConCartaCorrecao(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConCartaCorrecao");
  SetCaption("Consulta de Cartas de Correção");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(700);
  if (TDMClient* Cliente = DMClient()) ShCNotaSaida.ParentConnection = &Cliente->SCGeralLoja;
  ShCNotaSaida.ChildName = "DMConNotaSaida";
  cdsCartaCorrecao.RemoteServer = &ShCNotaSaida;
  cdsCartaCorrecao.ProviderName = "dspCartaCorrecao";

  GrdCartaCorrecao = Grade(*this, "GrdCartaCorrecao", dsCartaCorrecao,
                           {{"CODSERIENOTA", "Série", 50}, {"CODIGONOTA", "Nota", 80},
                            {"DATAEMISSAONOTA", "Emissão", 80}, {"NOMECLIENTE", "Cliente", 240},
                            {"DATAEMISSAO", "Emissão", 80}, {"HORAEMISSAO", "Hora", 60},
                            {"NUMEROSEQUENCIACCE", "Sequência", 70}});
  GrdCartaCorrecao->OnDblClick = [this](TComponent*) { AbreCarta(); };
  BtnCartaCorrecao = Botao(*this, "BtnCartaCorrecao", "Carta de Correção");
  BtnCartaCorrecao->OnClick = [this](TComponent*) { AbreCarta(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdCartaCorrecao, 680);
  GrdCartaCorrecao->SetHeight(260);
  Disposicao.Linha().Campo("", *BtnCartaCorrecao, 130);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientHeight(Disposicao.Altura());
}

void TConCartaCorrecao::Carrega() {
  // ParamByName needs the parameters in place, so they are fetched first, and again on each call.
  cdsCartaCorrecao.FetchParams();
  cdsCartaCorrecao.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsCartaCorrecao.Reabre();
}

void TConCartaCorrecao::AbreCarta() {
  // An empty list has no current row and so no PK to pass; the double click and the button then do
  // nothing.
  if (cdsCartaCorrecao.IsEmpty()) return;
  AbreRotinaNomeada("AbreCadCartaCorrecao", this, {cdsCartaCorrecao.FieldByName("PK").AsInteger(), 0, 0});
}

void AbreConCartaCorrecao(TComponent* Dono) {
  // The unique_ptr frees the form when the modal loop ends, without waiting for Dono to be
  // destroyed.
  std::unique_ptr<TConCartaCorrecao> Form(new TConCartaCorrecao(Dono));
  Form->Carrega();
  ExibeModal(*Form);
}
